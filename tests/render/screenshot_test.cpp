// `screenshot FILE` as a script meets it: the frame drawn offscreen, the same pixels each time,
// the golden images of small fixtures and of the bundled scenes, and its errors.

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/components.h"
#include "app/run.h"
#include "tests/render/golden.h"
#include "tests/scenarios/source_dir.h"

namespace {

namespace fs = std::filesystem;
using scenario::SourceDir;
using ::testing::HasSubstr;

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::RegisterAllComponents();
    dir_ = fs::temp_directory_path() / ("finishline-screenshot-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  /// Runs `script` on `content` (under the source folder) with a fresh store.
  int Run(const std::string& script, const std::string& content = "tests/render/fixtures/shapes",
          app::RunOptions options = {}) {
    const fs::path file = dir_ / "test.script";
    std::ofstream(file) << script;
    options.script = file;
    options.content = SourceDir() / content;
    options.prefs = dir_ / ("prefs-" + std::to_string(runs_++) + ".db");
    out_.str("");
    err_.str("");
    return app::Run(options, out_, err_);
  }
  render::RgbaImage Read(const std::string& name) {
    render::RgbaImage image;
    std::string error;
    EXPECT_TRUE(render::ReadImage(dir_ / name, image, error)) << error;
    return image;
  }
  std::string Shot(const std::string& name) { return (dir_ / name).string(); }

  fs::path dir_;
  int runs_ = 0;
  std::ostringstream out_, err_;
};

TEST_F(ScreenshotTest, ShapesUnderTheLightThroughTheCameraMatchTheGolden) {
  ASSERT_EQ(Run("frames 1\nscreenshot " + Shot("a.png") + "\nscreenshot " + Shot("b.png") + "\n"),
            0)
      << err_.str();
  const render::RgbaImage a = Read("a.png"), b = Read("b.png");
  EXPECT_EQ(a.width, 1280);
  EXPECT_EQ(a.height, 720);
  EXPECT_EQ(a.pixels, b.pixels) << "two screenshots of one frame differ";
  EXPECT_EQ(render_test::CompareWithGolden(a, "shapes"), "");
}

TEST_F(ScreenshotTest, TheRunsScreenSizeSetsThePictures) {
  app::RunOptions options;
  options.screenWidth = 390;
  options.screenHeight = 180;
  ASSERT_EQ(Run("screenshot " + Shot("small.png") + "\n", "tests/render/fixtures/shapes", options),
            0)
      << err_.str();
  const render::RgbaImage small = Read("small.png");
  EXPECT_EQ(small.width, 390);
  EXPECT_EQ(small.height, 180);
}

TEST_F(ScreenshotTest, TheInterfaceIsDrawnAsLaidOutOverTheScene) {
  // Images (shown, missing, tinted), texts in two alignments and scripts, a slider and a
  // button that does not take presses, at a phone's 19.5:9.
  app::RunOptions options;
  options.screenWidth = 780;
  options.screenHeight = 360;
  ASSERT_EQ(Run("start Sprites\nscreenshot " + Shot("ui.png") + "\n",
                "tests/render/fixtures/shapes", options),
            0);
  EXPECT_EQ(render_test::CompareWithGolden(Read("ui.png"), "interface"), "");
}

TEST_F(ScreenshotTest, TheBundledMenuAndALevelLookAsTheirGoldens) {
  // After the bundled content changes, look at the images got and, if they are right, rerun
  // with FINISHLINE_UPDATE_GOLDENS=1.
  ASSERT_EQ(Run("frames 2\nscreenshot " + Shot("menu.png") + "\n", "content"), 0) << err_.str();
  EXPECT_EQ(render_test::CompareWithGolden(Read("menu.png"), "menu"), "");
  ASSERT_EQ(Run("start Level1\nframes 30\nscreenshot " + Shot("level.png") + "\n", "content"), 0)
      << err_.str();
  EXPECT_EQ(render_test::CompareWithGolden(Read("level.png"), "level1"), "");
}

TEST_F(ScreenshotTest, AMissingSpriteIsAPlaceholderWithOneLogLine) {
  ASSERT_EQ(Run("start Sprites\nscreenshot " + Shot("a.png") + "\nframes 2\nscreenshot " +
                Shot("b.png") + "\n"),
            0);
  const std::string err = err_.str();
  EXPECT_THAT(err, HasSubstr("sprites/missing.png] no such file; drawn as a placeholder"));
  EXPECT_EQ(err.find("missing.png"), err.rfind("missing.png")) << err;
  EXPECT_THAT(err, ::testing::Not(HasSubstr("gasNormal")));
}

TEST_F(ScreenshotTest, MissingFoldersAreMadeAndAFileThatCannotBeWrittenIsAScriptError) {
  ASSERT_EQ(Run("screenshot " + Shot("new/folder/a.png") + "\n"), 0) << err_.str();
  EXPECT_TRUE(fs::exists(dir_ / "new/folder/a.png"));
  std::ofstream(dir_ / "file") << "not a folder";
  EXPECT_EQ(Run("frames 1\nscreenshot " + Shot("file/a.png") + "\n"), 2);
  EXPECT_THAT(err_.str(), HasSubstr("test.script:2: screenshot: cannot write"));
  EXPECT_EQ(Run("screenshot\n"), 2);
  EXPECT_THAT(err_.str(), HasSubstr("test.script:1: usage: screenshot FILE"));
}

}  // namespace
