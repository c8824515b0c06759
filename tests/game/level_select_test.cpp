// The menu's level-select buttons: the lock rule, the completed badge, and a press.

#include <gmock/gmock.h>

#include "game/progression/level_manager_unlocked.h"
#include "game/progression/loading_bar_script.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using game::LevelManagerUnlocked;

// The button's initial state depends on the level: odd levels start not interactable, even ones
// interactable. Where levels 1 and 3 are expected to be open, the lock rule must therefore have
// written the value itself.
std::string Menu(int level, bool badgeActive) {
  // PanelScene supplies the loading panel and the ads manager that a press needs. The added text
  // starts with a comma because it continues that scene's object list.
  return PanelScene(true,
                    R"(, {"name": "Select", "components": [
      {"type": "Button", "interactable": )" +
                        std::string(level % 2 ? "false" : "true") + R"(},
      {"type": "LevelManagerUnlocked", "nomeLevel": "G", "Level": )" +
                        std::to_string(level) +
                        R"(, "scene": {"sceneName": "Next"}, "levelComplete": "Select/Badge"}],
      "children": [{"name": "Badge", "active": )" +
                        (badgeActive ? "true" : "false") + "}]}");
}

// An empty optional means the key is not stored at all, which differs from a stored 0. The text in
// `what` becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
struct LockCase {
  const char* what;
  std::optional<int> unlocked;  // stored under "G"
  int level;
  std::optional<int> flag;  // stored under "G<level>"
  bool badgeInData;
  bool open;
  bool badgeShown;
};

class LockRule : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockRule, OpensFromTheStoreAndShowsTheBadgeOnlyForACompletedOpenLevel) {
  const LockCase& c = GetParam();
  Game game({{"Menu", Menu(c.level, c.badgeInData)}, {"Next", PanelScene()}});
  // The values are stored after the game is built but before the scene starts, because the button
  // reads them when it starts.
  if (c.unlocked) game.prefs().SetInt("G", *c.unlocked);
  // The flag's key is the group name followed by the level number, for example "G3" for level 3.
  if (c.flag) game.prefs().SetInt("G" + std::to_string(c.level), *c.flag);
  game.Start("Menu");
  EXPECT_EQ(game.Get<engine::Button>("Select").interactable, c.open);
  EXPECT_EQ(game.Find("Select/Badge").activeSelf(), c.badgeShown);
}

// A level is open when it is not above the stored number, and a missing number counts as 0: level
// 0 opens and level 1 stays locked. A locked level hides its badge. An open one shows it for a
// flag of exactly 1, and any other flag leaves the badge as the scene data has it.
INSTANTIATE_TEST_SUITE_P(
    Table, LockRule,
    ::testing::Values(
        LockCase{"nothing_stored_level_0_opens", std::nullopt, 0, std::nullopt, false, true, false},
        LockCase{"nothing_stored_level_1_locked", std::nullopt, 1, std::nullopt, false, false,
                 false},
        LockCase{"equal_opens", 4, 4, std::nullopt, false, true, false},
        LockCase{"below_opens", 4, 1, std::nullopt, false, true, false},
        LockCase{"above_locked", 4, 5, std::nullopt, false, false, false},
        LockCase{"flag_1_shows_the_badge", 4, 3, 1, false, true, true},
        LockCase{"flag_0_leaves_the_badge_as_the_data_has_it", 4, 3, 0, true, true, true},
        LockCase{"flag_2_leaves_the_badge_hidden", 4, 3, 2, false, true, false},
        LockCase{"locked_hides_the_badge_whatever_the_flag", 4, 5, 1, true, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(LevelSelect, APressCopiesTheSceneNameHeldAtThatMomentThenLoads) {
  Game game({{"Menu", Menu(0, false)}, {"Next", PanelScene()}, {"Other", PanelScene()}});
  game.Start("Menu");
  auto& select = game.Get<LevelManagerUnlocked>("Select");
  // The name is changed after the scene has started, so a name copied at start would lead to Next
  // instead.
  select.scene->sceneName = "Other";
  select.MudarCena();
  EXPECT_EQ(game.Get<game::LoadingBarScript>("Loading").LoadingSceneName, "Other");
  EXPECT_TRUE(game.Find("Panel").activeSelf());
  // This game has no minimum load time, so two frames are enough for the switch.
  game.Frames(2);
  EXPECT_EQ(game.ActiveScene(), "Other");
}

TEST(LevelSelect, AnEmptySceneFieldAsksToLoadTheEmptyName) {
  EXPECT_EQ(static_cast<std::string>(game::SceneField()), "");
  Game game({{"Menu", Menu(0, false)}, {"Next", PanelScene()}});
  game.Start("Menu");
  auto& select = game.Get<LevelManagerUnlocked>("Select");
  select.scene->sceneName.clear();
  // The press itself goes through and hands the cleared name to the panel. The error comes later,
  // from the load routine, and Menu stays the active scene.
  game.engine().Dispatch(select, "MudarCena", [&] { select.MudarCena(); });
  EXPECT_EQ(game.Get<game::LoadingBarScript>("Loading").LoadingSceneName, "");
  game.Frames(2);
  EXPECT_EQ(game.ActiveScene(), "Menu");
  EXPECT_EQ(game.LogCount("NullReferenceError in LoadingBarScript.SceneLoadRoutine"), 1);
}

TEST(LevelSelect, AButtonWithoutASceneReferenceChangesNothing) {
  Game game({{"Menu", Menu(0, false)}, {"Next", PanelScene()}});
  game.Start("Menu");
  auto& select = game.Get<LevelManagerUnlocked>("Select");
  select.scene = nullptr;
  game.engine().Dispatch(select, "MudarCena", [&] { select.MudarCena(); });
  // Next is the name from the panel's own data. The missing reference stops the press before it
  // writes a name or opens the panel.
  EXPECT_EQ(game.Get<game::LoadingBarScript>("Loading").LoadingSceneName, "Next");
  EXPECT_FALSE(game.Find("Panel").activeSelf());
  EXPECT_EQ(game.LogCount("NullReferenceError"), 1);
}

}  // namespace
}  // namespace gametest
