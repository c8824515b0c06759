// The runner as a user meets it: scripts on a small fixture, their dumps, and their errors.

#include "app/runner.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/components.h"
#include "app/run.h"
#include "platform/engine/prefs/internal/preference_store.h"
#include "tests/engine/engine_fixture.h"
#include "tests/scenarios/runner_fixture.h"
#include "tests/scenarios/source_dir.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

using scenario::RunnerTest;
using scenario::RunResult;
using scenario::SourceDir;

struct Recorded {
  const char* script;   // under tests/scenarios/, with its output in NAME.expected
  const char* fixture;  // under tests/scenarios/fixtures/
  double loadSeconds;
};

class RecordedScripts : public RunnerTest, public ::testing::WithParamInterface<Recorded> {};

// Both runs get the same options with no store named, so the fixture gives each an empty one. A
// difference between the two outputs then means that something outlived the first run or that the
// run itself is not repeatable.
TEST_P(RecordedScripts, GiveTheirRecordedOutputTwiceOver) {
  const Recorded& p = GetParam();
  app::RunOptions options;
  options.trace = true;
  options.loadSeconds = p.loadSeconds;
  options.content = SourceDir() / "tests/scenarios/fixtures" / p.fixture;
  const fs::path script = SourceDir() / "tests/scenarios" / (std::string(p.script) + ".script");
  const RunResult first = RunFile(script, options);
  const RunResult second = RunFile(script, options);
  // Stops the test here when the run failed, so that the update below never records the output of
  // a failed run.
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, second.out);

  const fs::path expectedFile =
      SourceDir() / "tests/scenarios" / (std::string(p.script) + ".expected");
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // read back below. With the variable set, the comparison with the file therefore passes by
  // construction.
  if (std::getenv("FINISHLINE_UPDATE_EXPECTED")) std::ofstream(expectedFile) << first.out;
  std::ifstream in(expectedFile);
  std::stringstream expected;
  // If the expected file is missing, nothing is copied and the expected text stays empty, so a
  // script that prints anything fails the comparison instead of being skipped.
  expected << in.rdbuf();
  EXPECT_EQ(first.out, expected.str())
      << "rerun with FINISHLINE_UPDATE_EXPECTED=1 to record a deliberate change";
}

INSTANTIATE_TEST_SUITE_P(Scripts, RecordedScripts,
                         ::testing::Values(Recorded{"basic", "basic", 0},
                                           Recorded{"loading", "game", 0.1},
                                           Recorded{"ads", "game", 0}),
                         [](const auto& info) { return std::string(info.param.script); });

// One script that must fail. The error is matched as a part of the error text, so it may stop
// short of the full message.
struct BadScript {
  const char* what;
  const char* text;
  const char* error;
};

class ScriptErrors : public RunnerTest, public ::testing::WithParamInterface<BadScript> {};

TEST_P(ScriptErrors, StopWithFileLineAndStatus2) {
  const RunResult r = Run(GetParam().text);
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, HasSubstr(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptErrors,
    ::testing::Values(
        BadScript{"typo", "frames 1\nframs 2\n", "test.script:2: unknown command \"frams\""},
        BadScript{"bad count", "frames ten\n", "test.script:1: \"ten\" is not a whole number"},
        BadScript{"negative", "# c\n\nframes -1\n", "test.script:3: frames takes a count"},
        BadScript{"arity", "dump a b\n", "test.script:1: usage: dump [PATH]"},
        BadScript{"start later", "frames 1\nstart Level\n",
                  "test.script:2: start must be the first"},
        BadScript{"open quote", "click \"Canvas/Play\n", "test.script:1: a quote opened"},
        BadScript{"no such path", "frames 1\nclick Canvas/Nope\n",
                  "test.script:2: no object \"Canvas/Nope\" in scene \"Menu\""},
        BadScript{"not a button", "click Canvas/Title\n",
                  "test.script:1: \"Canvas/Title\" has no Button"},
        BadScript{"pointer phase", "pointer tap 1 2\n",
                  "test.script:1: usage: pointer down|move|up X Y [FINGER]"},
        BadScript{"pointer finger", "pointer down 1 2 -1\n", "test.script:1: a finger is"},
        BadScript{"pointer off screen", "frames 1\npointer down 1281 10\n",
                  "test.script:2: the point lies outside the 1280x720 screen"},
        BadScript{"unknown type", "call Logic Nope Poke\n", "unknown component type \"Nope\""},
        BadScript{"method arity", "call Logic Recorder PokeWith\n", "takes an integer argument"},
        BadScript{"unknown scene", "start Nowhere\n", "no scene \"Nowhere\" in the build list"},
        BadScript{"dangling reference", "start Broken\n",
                  "scene: [scenes/broken.json] /objects/0/components/0/onClick/0/target: no "
                  "object \"Canvas/Retry\""}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so "bad
      // count" becomes "bad_count". Two rows must not end up with the same name, and other
      // punctuation in a name would need replacing here too.
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST_F(RunnerTest, AMissingContentFolderIsAClearErrorNotACrash) {
  app::RunOptions options;
  options.content = dir_ / "nowhere";
  const RunResult r = Run("frames 1\n", options);
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, HasSubstr("is not a folder; pass the content folder with --content DIR"));
}

TEST_F(RunnerTest, AMissingScriptIsAClearError) {
  // Goes through RunFile because Run would create the script first. The reported line is 0, since
  // no line of the script was reached.
  const RunResult r = RunFile(dir_ / "missing.script");
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, HasSubstr("missing.script:0: the script cannot be read"));
  // The test's own folder stands in for the script: it exists, so this takes a different path from
  // the missing file and has its own message.
  const RunResult folder = RunFile(dir_);
  EXPECT_EQ(folder.status, 2);
  EXPECT_THAT(folder.err, HasSubstr(":0: the script is a folder, not a file"));
}

TEST_F(RunnerTest, PointersAtScreenPointsMeetTheInterfaceLaidOutOnTheRunsScreen) {
  // Play sits 20 reference pixels in from the bottom-right corner; on a 2340x1080 screen the
  // canvas scales by 1.5, so Play covers x 2010..2310, y 900..1050.
  const fs::path content = dir_ / "pointer-content";
  // Creates the content folder as well as scenes, which both streams below need, because a file
  // stream does not create folders.
  fs::create_directories(content / "scenes");
  std::ofstream(content / "build.json")
      << R"({"scenes": [{"name": "Menu", "file": "scenes/menu.json"}]})";
  std::ofstream(content / "scenes/menu.json") << R"({"objects": [
    {"name": "Logic", "components": [{"type": "Recorder"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Play", "components": [
        {"type": "Layout", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
         "size": [200, 100], "offset": [-20, -20]},
        {"type": "Button",
         "onClick": [{"target": "Logic", "type": "Recorder", "method": "PokeWith", "arg": 1}]}]}]}]})";
  app::RunOptions options;
  options.content = content;
  options.trace = true;
  options.screenWidth = 2340;
  options.screenHeight = 1080;
  // The first frame handles the press, so the dump finds Play pressed. The release and the whole
  // second touch are then queued together and handled by the next frame, which is why both
  // expected lines name frame 2, at 2/60 = 0.03 s. The point 2100,950 lies inside Play's rectangle
  // and 100,100 lies outside it.
  const RunResult r =
      Run("pointer down 2100 950\nframes 1\ndump Canvas/Play\npointer up 2100 950\n"
          "pointer down 100 100\npointer up 100 100\nframes 1\n",
          options);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_THAT(r.out, HasSubstr(R"("pressed":true)"));
  EXPECT_THAT(r.out, HasSubstr("frame 2 (0.03 s): ui: click Canvas/Play -> Recorder.PokeWith(1)"));
  EXPECT_THAT(r.out, HasSubstr("frame 2 (0.03 s): ui: pointer down at 100,100 on nothing"));
}

TEST_F(RunnerTest, AScriptErrorStopsBeforeAnythingRuns) {
  app::RunOptions options;
  // Names the store so that the test knows which path to look for; otherwise the fixture would
  // pick a numbered one.
  options.prefs = dir_ / "untouched.db";
  // The first line is valid and would write to the store if commands ran as they were read. That
  // no store file appears shows that the bad second line is found before the first is carried out.
  const RunResult r = Run("prefs a 1\nfrobnicate\n", options);
  EXPECT_EQ(r.status, 2);
  EXPECT_FALSE(fs::exists(dir_ / "untouched.db"));
}

TEST_F(RunnerTest, TheMenusQuitEndsTheRunThereWithStatus0AndARestartKeepsThePackagesDefault) {
  app::RunOptions options;
  options.content = SourceDir() / "content";
  // Both runs below use these options, so the second opens the store that the first left behind.
  options.prefs = dir_ / "quit.db";
  // The frames between the clicks let each screen change take effect before the next click. The
  // dump at the end would print something if the script went on after Quit, so empty output proves
  // that the run stopped there.
  const RunResult first = Run(
      "frames 2\nclick Canvas/MenuScreen/OptionsButton\nframes 1\nclick Canvas/Options/Joystick\n"
      "frames 1\nclick Canvas/Options/Back\nframes 1\nclick Canvas/MenuScreen/Quit\nframes 5\n"
      "dump\n",
      options);
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, "") << "nothing after the quit runs";

  // The next run finds "controlType" 3 stored, and ignores it: the level shows the touch buttons.
  const RunResult second =
      Run("click Canvas/Levels/Level1\nseconds 1\ndump Canvas/Controls\n", options);
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_THAT(second.out, HasSubstr(R"("type":"MobileControls","enabled":true)"));
  EXPECT_THAT(second.out, HasSubstr(R"("mode":0)"));
  // Reads the store directly after both runs. The fallback -1 tells a missing key from a stored
  // one, so a 3 here means that the second run left the value in place and did not erase it.
  EXPECT_EQ(engine::PreferenceStore(dir_ / "quit.db").GetInt("controlType", -1), 3);
}

}  // namespace
