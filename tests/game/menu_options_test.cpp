// The menu and options screens: the control-mode choice on either screen, the menu's banner at
// every start, the simulator preset at every options start, quitting, and the level selection
// that does nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/game_options_controller.h"
#include "game/progression/menu_controller.h"
#include "platform/engine/core/errors.h"
#include "platform/vehicle/global_settings.h"
#include "platform/vehicle/mobile_controls.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using vehicle::BehaviourPreset;
using vehicle::GlobalSettings;
using vehicle::MobileControlMode;

// The menu with its screen and an options screen, as the bundled menu holds them, and a scene
// to leave it for.
constexpr const char* kMenu = R"({"objects": [
  {"name": "Ads", "components": [{"type": "AdsManager"}]},
  {"name": "Screen", "components": [{"type": "MenuController"}]},
  {"name": "Options", "active": false, "components": [{"type": "GameOptionsController"}],
   "children": [
    {"name": "Wheel", "components": [
      {"type": "ControlModeMark", "mode": 2, "mark": "Options/Wheel/Current"}],
     "children": [{"name": "Current", "active": false}]}]}]})";
// A scene with one object and no components. Loading it drops the menu, so that loading "Menu"
// afterwards creates a second MenuController and gives a second start to count.
constexpr const char* kElsewhere = R"({"objects": [{"name": "Nothing"}]})";

struct MenuTest : ::testing::Test {
  // GlobalSettings is one object for the whole process and outlives each Game. It is reset before
  // and after a test so that a mode or preset chosen here can't become the starting state of
  // another test.
  MenuTest() : game({{"Menu", kMenu}, {"Elsewhere", kElsewhere}}) { GlobalSettings::Get().Reset(); }
  ~MenuTest() override { GlobalSettings::Get().Reset(); }

  // Counts the entries of the recorded "banners" list for this Game. A banner from an earlier menu
  // start stays in the list, which is why a second start is expected to give 2 and not 1.
  int BannersBuilt() { return static_cast<int>(game.Ads()["banners"].size()); }

  Game game;
};

TEST(ControlModeChoice, OnEitherScreenSetsThePackageAndStoresTheSameNumber) {
  struct Case {
    const char* what;
    std::vector<int> presses;
    MobileControlMode mode;
    int stored;  // -99: "controlType" not written
  };
  // In the fourth row, 1 sets Tilt and stores 1, then 4 and -1 are refused and leave both as they
  // were. The last row ends on 0, a valid mode that must be stored like the others, so 3 is
  // replaced by 0.
  const Case cases[] = {
      {"steering wheel", {2}, MobileControlMode::SteeringWheel, 2},
      {"4 is none", {4}, MobileControlMode::TouchButtons, -99},
      {"-1 is none", {-1}, MobileControlMode::TouchButtons, -99},
      {"none after a valid one keeps it", {1, 4, -1}, MobileControlMode::Tilt, 1},
      {"3 then 0", {3, 0}, MobileControlMode::TouchButtons, 0},
  };
  for (bool onOptions : {false, true})
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(onOptions ? "options: " : "menu: ") + k.what);
      // Without this reset the second row would still see the steering wheel of the first and
      // fail, because the refused press 4 leaves the current mode alone. The new Game below
      // likewise gives the row a preference store with no "controlType" in it.
      GlobalSettings::Get().Reset();
      Game g({{"Menu", kMenu}});
      g.Start("Menu");
      // "Options" is inactive in the scene, so it has to be opened and given a frame before its
      // controller is used. The menu rows do the same, so both screens are tested from the same
      // state.
      g.Find("Options").SetActive(true);
      g.Frames(1);
      for (int mode : k.presses) {
        if (onOptions)
          g.Get<game::GameOptionsController>("Options").SetMobileController(mode);
        else
          g.Get<game::MenuController>("Screen").SetMobileController(mode);
      }
      EXPECT_EQ(GlobalSettings::Get().mobileControlMode, k.mode);
      // The fallback -99 separates a key that was not written from a stored 0, which the "3 then
      // 0" row expects.
      EXPECT_EQ(g.prefs().GetInt("controlType", -99), k.stored);
    }
  GlobalSettings::Get().Reset();
}

TEST_F(MenuTest, AStoredModeIsNeverReadBackTheNextRunStartsInThePackagesDefault) {
  // Written before the start, so that code reading the key while the screens start would find 3
  // and change the mode checked below. The options are opened too, because either screen could be
  // the one to read it.
  game.prefs().SetInt("controlType", 3);
  game.Start("Menu");
  game.Find("Options").SetActive(true);
  game.Frames(2);
  EXPECT_EQ(GlobalSettings::Get().mobileControlMode, MobileControlMode::TouchButtons);
  // The stored number also survives the start: the default mode is not written over it.
  EXPECT_EQ(game.prefs().GetInt("controlType", 0), 3);
}

// The mark under "Wheel" belongs to mode 2. It is hidden under mode 0, shown after a frame with
// mode 2 and hidden again after a frame with mode 0.
TEST_F(MenuTest, AModeButtonsMarkShowsFromTheFrameAfterItsModeIsChosenUntilAnotherIs) {
  game.Start("Menu");
  game.Find("Options").SetActive(true);
  game.Frames(1);
  EXPECT_FALSE(game.Find("Options/Wheel/Current").activeSelf());
  auto& options = game.Get<game::GameOptionsController>("Options");
  options.SetMobileController(2);
  // The frame is part of the check: the mark is compared with the mode as frames run, so the test
  // does not expect it to change inside SetMobileController.
  game.Frames(1);
  EXPECT_TRUE(game.Find("Options/Wheel/Current").activeSelf());
  options.SetMobileController(0);
  game.Frames(1);
  EXPECT_FALSE(game.Find("Options/Wheel/Current").activeSelf());
}

TEST_F(MenuTest, EveryMenuStartRequestsExactlyOneBanner) {
  game.Start("Menu");
  game.Frames(2);
  EXPECT_EQ(BannersBuilt(), 1);
  // Two frames have run since the start, so a load repeated per frame would show here as 2.
  EXPECT_EQ(game.Ads()["banners"][0]["loads"], 1);
  // The menu has to be left and loaded again to get a new start. Two frames follow each load,
  // enough for the scene to change and its components to start.
  game.engine().scenes().Load("Elsewhere");
  game.Frames(2);
  game.engine().scenes().Load("Menu");
  game.Frames(2);
  EXPECT_EQ(BannersBuilt(), 2);
}

TEST(MenuStart, WithoutAnAdsManagerStopsAtItsLookupAndRequestsNoBanner) {
  Game g({{"Menu",
           R"({"objects": [{"name": "Screen", "components": [{"type": "MenuController"}]}]})"}});
  g.Start("Menu");
  // The engine catches the error thrown in Start and logs it, so the test goes on. The lookup of
  // the manager comes before the request, which is why the list of banners below is still empty.
  EXPECT_EQ(g.LogCount("NullReferenceError in MenuController.Start"), 1);
  EXPECT_TRUE(g.Ads()["banners"].empty());
}

TEST_F(MenuTest, EveryOptionsStartWritesTheSimulatorPreset) {
  // Starting from Arcade shows that the preset is really written; starting from Simulator shows
  // that the write is no toggle.
  for (BehaviourPreset before : {BehaviourPreset::Arcade, BehaviourPreset::Simulator}) {
    SCOPED_TRACE(static_cast<int>(before));
    game.Start("Menu");
    // Set after the scene start, so the frame that follows tests whether the closed options screen
    // leaves the value alone. Its controller starts when the object is activated further down.
    GlobalSettings::Get().behaviourPreset = before;
    game.Frames(1);
    EXPECT_EQ(GlobalSettings::Get().behaviourPreset, before) << "the options are still closed";
    game.Find("Options").SetActive(true);
    game.Frames(1);
    EXPECT_EQ(GlobalSettings::Get().behaviourPreset, BehaviourPreset::Simulator);
  }
}

TEST_F(MenuTest, QuitGameAsksTheEngineToQuitAndSelectLevelDoesNothing) {
  game.Start("Menu");
  game.Frames(1);
  auto& menu = game.Get<game::MenuController>("Screen");
  // A negative level, zero, an ordinary one and one far too large: none may load a scene, write a
  // preference, change the control mode or ask to quit.
  for (int level : {-1, 0, 2, 1000}) menu.SelectLevel(level);
  game.Frames(1);
  EXPECT_EQ(game.ActiveScene(), "Menu");
  EXPECT_TRUE(game.prefs().All().empty());
  EXPECT_EQ(GlobalSettings::Get().mobileControlMode, MobileControlMode::TouchButtons);
  // Checked before QuitGame so that the true value below can come from nowhere but that call. No
  // frame is run in between, so the request has to be recorded within the call itself.
  EXPECT_FALSE(game.engine().app().quitRequested());

  menu.QuitGame();
  EXPECT_TRUE(game.engine().app().quitRequested());
}

}  // namespace
}  // namespace gametest
