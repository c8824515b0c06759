// The progression record: releases, their stored forms and keys, and refused writes.

#include "game/progression/next_level.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "platform/engine/core/errors.h"
#include "platform/vehicle/bool_prefs.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using game::NextLevel;

// Builds a scene whose "Record" object holds one NextLevel. `group` is the key of the unlock
// level, and `group` followed by the current level is the key of the completed flag: Record("K",
// 12, 13) works with "K" and "K12".
std::string Record(const std::string& group, int current, int next) {
  return R"({"objects": [{"name": "Record", "components": [{"type": "NextLevel", "nomeLevel": ")" +
         group + R"(", "currentLevel": )" + std::to_string(current) + R"(, "nextLevel": )" +
         std::to_string(next) + R"(, "nextLevelName": "L2"}]}]})";
}

struct ReleaseCase {
  const char* what;
  std::vector<std::pair<std::string, int>> stored;
  int current, next;
  bool byReward;
  std::vector<std::pair<std::string, int>> expected;  // the whole store afterwards
};

class Release : public ::testing::TestWithParam<ReleaseCase> {};

// Both releases raise the unlock level if the next one is higher, but they differ in the flag: a
// win stores 1, a reward stores 0. With K = 3 and K3 = 1, a reward at level 3 leaves K = 4 and K3
// = 0.
TEST_P(Release, WritesTheUnlockLevelOnlyUpwardsAndTheFlagAlways) {
  const ReleaseCase& c = GetParam();
  Game game({{"S", Record("K", c.current, c.next)}});
  for (const auto& [key, value] : c.stored) game.prefs().SetInt(key, value);
  game.Start("S");
  auto& record = game.Get<NextLevel>("Record");
  c.byReward ? record.ReleaseNextLevelAds() : record.ReleaseNextLevel();
  // Comparing the whole store also catches a key that should not have been written. The comparison
  // includes the order of the entries, so the rows list the unlock key before the flag.
  EXPECT_EQ(game.prefs().All(), c.expected);
}

// With no "K" stored, a next level of 0 or -2 is not high enough to be written, yet the flag still
// is. A negative current level goes into the key with its sign, as in "K-3".
INSTANTIATE_TEST_SUITE_P(
    Table, Release,
    ::testing::Values(
        ReleaseCase{"first_win", {}, 1, 2, false, {{"K", 2}, {"K1", 1}}},
        ReleaseCase{"rewin_keeps_a_higher_unlock",
                    {{"K", 5}, {"K1", 1}},
                    1,
                    2,
                    false,
                    {{"K", 5}, {"K1", 1}}},
        ReleaseCase{"equal_unlock_unchanged", {{"K", 2}}, 1, 2, false, {{"K", 2}, {"K1", 1}}},
        ReleaseCase{"next_zero_writes_no_unlock", {}, 1, 0, false, {{"K1", 1}}},
        ReleaseCase{"next_negative_writes_no_unlock", {}, -3, -2, false, {{"K-3", 1}}},
        ReleaseCase{"reward_clears_a_completed_flag",
                    {{"K", 3}, {"K3", 1}},
                    3,
                    4,
                    true,
                    {{"K", 4}, {"K3", 0}}},
        ReleaseCase{"level_twelve_key", {}, 12, 13, false, {{"K", 13}, {"K12", 1}}}),
    [](const auto& info) { return std::string(info.param.what); });

// The stored number is compared with 1, not tested for being nonzero, so 2 reads as false. "K" has
// no value here and reads as false too.
TEST(Progression, OnlyAStoredOneReadsAsCompleted) {
  Game game({{"S", Record("K", 1, 2)}});
  game.Start("S");
  game.prefs().SetInt("K0", 0);
  game.prefs().SetInt("K1", 1);
  game.prefs().SetInt("K2", 2);
  EXPECT_FALSE(vehicle::GetBoolPref("K"));
  EXPECT_FALSE(vehicle::GetBoolPref("K0"));
  EXPECT_TRUE(vehicle::GetBoolPref("K1"));
  EXPECT_FALSE(vehicle::GetBoolPref("K2"));
}

// The flag key has no separator between group and level, so group "K" at level 1 and the unlock
// level of group "K1" both use the key "K1". The second release therefore turns the 7 into 0.
TEST(Progression, GroupKeysThatDifferByTrailingDigitsShareStoredValues) {
  Game game({{"S", Record("K1", 1, 7)}, {"T", Record("K", 1, 2)}});
  game.Start("S");
  game.Get<NextLevel>("Record").ReleaseNextLevel();  // group K1's unlock level: K1 = 7
  EXPECT_EQ(game.prefs().GetInt("K1", 0), 7);
  // Starts the other scene on the same Game, so the preferences written by the first are still
  // there.
  game.engine().Start("T");
  game.Get<NextLevel>("Record").ReleaseNextLevelAds();  // group K's level 1 flag: K1 = 0
  EXPECT_EQ(game.prefs().GetInt("K1", 0), 0);
}

class ReadOnlyStore : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = std::filesystem::temp_directory_path() /
            ("finishline-progression-" + std::to_string(::getpid()) + ".db");
    // A file left by an earlier run with the same process id would bring its own keys into the
    // comparison of the whole store.
    std::filesystem::remove(path_);
    // This temporary store creates the file with K = 2 and is gone at the end of the statement,
    // before Open() opens the same file for reading.
    engine::PreferenceStore(path_).SetInt("K", 2);
  }
  void TearDown() override { std::filesystem::remove(path_); }
  std::unique_ptr<engine::PreferenceStore> Open() {
    return std::make_unique<engine::PreferenceStore>(path_, engine::PreferenceAccess::kReadOnly);
  }
  std::filesystem::path path_;
};

// Level 3 is above the stored 2, so the unlock write is tried and throws. The flag is written
// after it, so the exception also keeps "K2" out of the store.
TEST_F(ReadOnlyStore, ARefusedUnlockWriteReachesTheCallerAndNoFlagIsWritten) {
  Game game({{"S", Record("K", 2, 3)}}, 0, Open());
  game.Start("S");
  EXPECT_THROW(game.Get<NextLevel>("Record").ReleaseNextLevel(), engine::PreferenceError);
  EXPECT_EQ(game.prefs().All(), (std::vector<std::pair<std::string, int>>{{"K", 2}}));
}

// The next level 2 equals the stored 2, so no unlock write is tried and the flag is the first
// write to be refused. SetBoolPref answers that with false instead of an exception, so the release
// returns normally.
TEST_F(ReadOnlyStore, ARefusedFlagWriteIsAbsorbed) {
  Game game({{"S", Record("K", 1, 2)}}, 0, Open());
  game.Start("S");
  EXPECT_NO_THROW(game.Get<NextLevel>("Record").ReleaseNextLevel());
  EXPECT_FALSE(vehicle::SetBoolPref("K1", true));
  EXPECT_FALSE(game.prefs().HasKey("K1"));
}

}  // namespace
}  // namespace gametest
