// Play as a person plays it, on SDL's offscreen driver with injected events: a click on level
// 1's button loads it, held keys drive the car to the finish, the finish panel's button goes on,
// and Escape ends the session.

#include "app/play.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "app/components.h"
#include "platform/engine/ui/interface_layout.h"
#include "tests/scenarios/source_dir.h"

namespace {

namespace fs = std::filesystem;
using scenario::SourceDir;

constexpr double kFrame = 1.0 / 60.0;

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::RegisterAllComponents();
    dir_ = fs::temp_directory_path() / ("finishline-play-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    options_.run.content = SourceDir() / "content";
    options_.run.prefs = dir_ / "prefs.db";
    options_.onScreen = false;
    // A small window keeps the drawing of every frame cheap.
    options_.run.screenWidth = 640;
    options_.run.screenHeight = 360;
    play_ = std::make_unique<app::PlaySession>(options_, out_, err_);
    ASSERT_EQ(play_->Open(), 0) << err_.str();
  }
  void TearDown() override {
    play_.reset();
    fs::remove_all(dir_);
  }

  engine::Engine& Engine() { return play_->runner().engine(); }
  std::string Scene() { return Engine().activeScene()->name(); }
  /// Steps until `done` holds, at most `frames` frames; returns whether it came.
  bool StepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      if (!play_->Step(kFrame)) return false;
    }
    return done();
  }
  /// The middle of an interface object as it is drawn now.
  engine::Vec2 CenterOf(const std::string& path) {
    const engine::SceneObject* object = Engine().activeScene()->Find(path);
    for (const auto& item : engine::LayoutInterface(*Engine().activeScene(), Engine().screen()))
      if (item.object == object) return item.rect.Center();
    ADD_FAILURE() << path << " is not on the screen";
    return {};
  }
  void Click(engine::Vec2 at) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = static_cast<int>(at.x);
      e.button.y = static_cast<int>(at.y);
      SDL_PushEvent(&e);
    }
  }
  void Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }
  bool Active(const std::string& path) {
    const engine::SceneObject* o = Engine().activeScene()->Find(path);
    return o && o->ActiveInHierarchy();
  }

  fs::path dir_;
  app::PlayOptions options_;
  std::ostringstream out_, err_;
  std::unique_ptr<app::PlaySession> play_;
};

TEST_F(PlayTest, AClickLoadsLevelOneHeldKeysWinItAndTheFinishPanelGoesOn) {
  ASSERT_EQ(Scene(), "Menu");
  StepUntil([] { return false; }, 2);
  // A fresh store: the menu asks for the language first.
  ASSERT_TRUE(Active("Canvas/LanguageChooser"));
  Click(CenterOf("Canvas/LanguageChooser/English"));
  ASSERT_TRUE(StepUntil([&] { return !Active("Canvas/LanguageChooser"); }, 10));
  Click(CenterOf("Canvas/Levels/Level1"));
  ASSERT_TRUE(StepUntil([&] { return Scene() == "Level1"; }, 600)) << err_.str();

  Key(SDLK_UP, true);
  ASSERT_TRUE(StepUntil([&] { return Active("Canvas/Finished"); }, 60 * 30)) << err_.str();
  Key(SDLK_UP, false);
  Click(CenterOf("Canvas/Finished/Next"));
  EXPECT_TRUE(StepUntil([&] { return Scene() == "Level2"; }, 600)) << err_.str();
}

TEST_F(PlayTest, EscapeEndsTheSession) {
  EXPECT_TRUE(play_->Step(kFrame));
  Key(SDLK_ESCAPE, true);
  EXPECT_FALSE(play_->Step(kFrame));
  EXPECT_TRUE(play_->done());
}

}  // namespace
