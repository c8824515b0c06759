/*
 * Run writes its text to test.script in a folder named after the process, then hands over to
 * RunFile. RunFile fills in the content folder and the store where a test left them alone, calls
 * app::Run with two string streams, and returns the status with both texts. SetUp registers the
 * components and makes the folder before either can be used; TearDown deletes the folder with
 * everything written there.
 */
#pragma once
// Runs scripts in-process on a fixture, each on a fresh store in a private folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/components.h"
#include "app/run.h"
#include "tests/engine/engine_fixture.h"
#include "tests/scenarios/source_dir.h"

namespace scenario {

namespace fs = std::filesystem;

struct RunResult {
  int status;
  std::string out;
  std::string err;
};

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::RegisterAllComponents();
    enginetest::RegisterTestComponents();
    dir_ = fs::temp_directory_path() / ("finishline-runner-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  RunResult Run(const std::string& scriptText, app::RunOptions options = {}) {
    const fs::path script = dir_ / "test.script";
    std::ofstream(script) << scriptText;
    return RunFile(script, std::move(options));
  }
  RunResult RunFile(const fs::path& script, app::RunOptions options = {}) {
    options.script = script;
    if (options.content == "content")
      options.content = SourceDir() / "tests/scenarios/fixtures/basic";
    // Only runs without a store of their own are numbered: prefs-0.db, then prefs-1.db. A test
    // that sets prefs itself can share one store between runs.
    if (!options.prefs) options.prefs = dir_ / ("prefs-" + std::to_string(runs_++) + ".db");
    std::ostringstream out, err;
    const int status = app::Run(options, out, err);
    return {status, out.str(), err.str()};
  }

  fs::path dir_;
  int runs_ = 0;
};

}  // namespace scenario
