// Asynchronous loads of scene files: the file is read and parsed on the loader's worker thread
// (scripts/test runs this under ThreadSanitizer), good data switches scenes at a frame boundary,
// and a file that cannot be loaded, whatever the reason, is logged while the current scene stays.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/core/runtime.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr const char* kScene =
    R"({"objects": [{"name": "Here", "components": [{"type": "Recorder"}]}]})";

class SceneFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestComponents();
    dir_ = fs::temp_directory_path() / ("finishline-scene-files-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "scenes");
    std::ofstream(dir_ / "build.json") << R"({"scenes": [
      {"name": "A", "file": "scenes/a.json"}, {"name": "B", "file": "scenes/b.json"}]})";
    std::ofstream(dir_ / "scenes/a.json") << kScene;
  }
  void TearDown() override { fs::remove_all(dir_); }

  /// Makes scenes/b.json a FIFO, a folder, or a file of `text`.
  void MakeB(const std::string& text) { MakeDataFile(dir_ / "scenes/b.json", text); }
  std::unique_ptr<engine::Engine> Start() {
    engine::EngineSettings settings;
    settings.contentDir = dir_;
    settings.minLoadSeconds = 0.1;
    auto engine = std::make_unique<engine::Engine>(
        std::move(settings),
        std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
    engine->Start("A");
    return engine;
  }
  fs::path dir_;
};

TEST_F(SceneFiles, AnAsynchronousLoadParsesOnTheWorkerAndSwitchesAtAFrameBoundary) {
  MakeB(R"({"objects": [{"name": "There", "components": [{"type": "Recorder"}]}]})");
  auto engine = Start();
  for (int round = 0; round < 3; ++round) {  // back and forth: a worker per load
    const char* next = round % 2 == 0 ? "B" : "A";
    auto op = engine::Scenes::LoadAsync(next);
    ASSERT_TRUE(op);
    for (int i = 0; i < 12 && !op->isDone(); ++i) engine->Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine::Scenes::ActiveName(), next);
  }
  EXPECT_TRUE(engine->log().Lines().empty());
}

TEST_F(SceneFiles, AFileThatCannotLoadIsLoggedAndTheCurrentSceneStays) {
  struct Case {
    const char* what;
    std::string b;
    const char* logged;
  };
  const Case cases[] = {
      {"a FIFO", "fifo", "is a FIFO, not a regular file"},
      {"a folder", "folder", "is a folder, not a file"},
      {"a number beyond double range", R"({"objects": [], "n": [1, 2e999]})",
       "a number at byte 25 is beyond double range"},
      {"nesting without end", std::string(5000, '[') + std::string(5000, ']'),
       "nest deeper than 256 levels"},
      {"bad JSON", "{\"objects\": [", "not valid JSON at byte"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeB(c.b);
    auto engine = Start();
    auto op = engine::Scenes::LoadAsync("B");
    ASSERT_TRUE(op);
    for (int i = 0; i < 12 && !op->isDone(); ++i) engine->Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine::Scenes::ActiveName(), "A");
    ASSERT_EQ(engine->log().Lines().size(), 1u);
    EXPECT_THAT(engine->log().Lines()[0], HasSubstr(c.logged));
    EXPECT_THAT(engine->log().Lines()[0], HasSubstr("the current scene stays"));
  }
}

}  // namespace
}  // namespace enginetest
