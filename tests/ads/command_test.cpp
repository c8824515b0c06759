// The run script's `ads` words: a manual-mode walk through every kind of ad, and bad words.

#include "platform/ads/command.h"

#include <gtest/gtest.h>

#include "platform/ads/sdk.h"
#include "tests/ads/event_log.h"

namespace {

using ads_test::Request;
using Words = std::vector<std::string>;

// Feeds word lists to RunCommand and checks their effect through the SDK's state, its callbacks
// and the returned error, which is empty on success. CommandTest starts in auto mode and covers
// accepted words, switching to manual where a test needs to decide when loads finish. BadWordsTest
// runs one body over a table of refused word lists, each with its exact message, and compares the
// state before and after.
class CommandTest : public ::testing::Test {
 protected:
  // The ASSERT leaves only this helper, not the calling test, so a refused command is reported
  // with its message and the test runs on.
  void Run(const Words& words) {
    const auto error = ads::RunCommand(sdk_, words);
    ASSERT_FALSE(error.has_value()) << *error;
  }

  // Must stay declared before log_, whose constructor subscribes to it.
  ads::Sdk sdk_;  // auto mode, as in play: the script switches
  ads_test::EventLog log_{sdk_};
};

TEST_F(CommandTest, AManualScriptRequestsFillsShowsAndClosesEveryKind) {
  Run({"manual"});
  EXPECT_EQ(sdk_.State()["mode"], "manual");
  auto video = sdk_.RewardedVideo();
  auto banner = sdk_.CreateBanner(ads_test::kBannerUnit, ads::kBannerSize, ads::AdPosition::kTop);
  auto interstitial = sdk_.CreateInterstitial(ads_test::kInterstitialUnit);
  banner->Load(Request());
  interstitial->Load(Request());
  video->Load(Request(), ads_test::kRewardedUnit);
  sdk_.AdvanceClock(60.0);  // manual: the clock alone completes nothing
  auto state = sdk_.State();
  EXPECT_TRUE(state["banners"][0]["loading"]);
  EXPECT_TRUE(state["interstitials"][0]["loading"]);
  EXPECT_TRUE(state["rewarded"]["loading"]);

  Run({"fill", "banner"});
  state = sdk_.State();
  EXPECT_TRUE(state["banners"][0]["onScreen"]);
  EXPECT_TRUE(state["interstitials"][0]["loading"]);  // only the kind named

  Run({"fill", "interstitial"});
  interstitial->Show();
  EXPECT_TRUE(sdk_.State()["covered"]);
  sdk_.AdvanceClock(60.0);
  EXPECT_TRUE(sdk_.State()["covered"]);  // manual: stays until closed
  Run({"close"});
  EXPECT_FALSE(sdk_.State()["covered"]);
  EXPECT_EQ(sdk_.State()["interstitials"][0]["shows"], 1);

  Run({"nofill", "rewarded"});
  EXPECT_FALSE(video->IsLoaded());
  // The nofill ended the first request without an ad, so a new load is needed for the next fill to
  // find.
  video->Load(Request(), ads_test::kRewardedUnit);
  Run({"fill", "rewarded"});
  video->Show();
  // The reward is given while the video is still showing; the close after it adds none, so the
  // rewards count ends at 1.
  Run({"reward", "coins", "2.5"});
  Run({"close"});
  state = sdk_.State();
  EXPECT_FALSE(state["covered"]);
  EXPECT_EQ(state["rewarded"]["shows"], 1);
  EXPECT_EQ(state["rewarded"]["rewards"], 1);

  const auto events = log_.Take();
  // Whole entries are compared, so this matches the reward handler's own line and not a trace
  // line, which starts with "trace: ".
  EXPECT_NE(std::find(events.begin(), events.end(), "reward: coins 2.5"), events.end());

  // Words that find nothing to act on are not errors.
  Run({"fill", "banner"});
  Run({"close"});
}

TEST_F(CommandTest, RewardWordsCarryTheirTypeAndAmountOrTheDefaults) {
  struct Case {
    Words words;
    ads::Reward paid;
  };
  // Zero and negative amounts are accepted, and a lone "reward" pays the default from Settings. No
  // video is loaded or shown in this test, so the command pays without one.
  const Case cases[] = {
      {{"reward"}, ads::Settings{}.reward},
      {{"reward", "coins", "10"}, {"coins", 10}},
      {{"reward", "gems", "0"}, {"gems", 0}},
      {{"reward", "life", "-1.25"}, {"life", -1.25}},
  };
  std::vector<ads::Reward> paid;
  sdk_.RewardedVideo()->AddRewardHandler(
      [&](ads::RewardedVideoAd&, const ads::Reward& reward) { paid.push_back(reward); });
  for (const Case& c : cases) {
    Run(c.words);
    // Guards the back() below, which is undefined on an empty vector.
    ASSERT_FALSE(paid.empty());
    EXPECT_EQ(paid.back(), c.paid);
  }
  // One reward for each command: four in all, none paid twice.
  EXPECT_EQ(paid.size(), std::size(cases));
}

TEST_F(CommandTest, AutoSwitchesBack) {
  Run({"manual"});
  auto video = sdk_.RewardedVideo();
  video->Load(Request(), ads_test::kRewardedUnit);
  sdk_.AdvanceClock(10.0);
  EXPECT_FALSE(video->IsLoaded());
  Run({"auto"});
  EXPECT_EQ(sdk_.mode(), ads::Mode::kAuto);
  // Going back to auto gives the held load a full new wait, so the 10 seconds spent in manual mode
  // do not count and one latency from here is enough.
  sdk_.AdvanceClock(ads::Settings{}.latency_seconds);
  EXPECT_TRUE(video->IsLoaded());
}

struct BadWords {
  Words words;
  std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadWords. Quoting each word keeps an empty one visible: the words reward, coins and an empty
// string print as ads "reward" "coins" "".
void PrintTo(const BadWords& bad, std::ostream* out) {
  *out << "ads";
  for (const std::string& word : bad.words) *out << " \"" << word << "\"";
}

class BadWordsTest : public ::testing::TestWithParam<BadWords> {};

TEST_P(BadWordsTest, AreRefusedWithAClearMessageAndDoNothing) {
  // A fresh SDK with a pending rewarded load gives a wrongly accepted command something to change.
  // If "fill rewarded now" acted before being refused, the load would complete and the state
  // comparison would fail.
  ads::Sdk sdk(ads_test::ManualSettings());
  sdk.RewardedVideo()->Load(Request(), ads_test::kRewardedUnit);
  const auto before = sdk.State();
  const auto error = ads::RunCommand(sdk, GetParam().words);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, GetParam().message);
  EXPECT_EQ(sdk.State(), before);
}

// The rows pin down the parsing rules. Words are case-sensitive, so "Fill" is unknown. An amount
// must be a finite number that uses the whole word, so "10x", "inf" and an empty word fail. Type
// and amount come together or not at all, and a surplus word is named in the message.
INSTANTIATE_TEST_SUITE_P(
    Words, BadWordsTest,
    ::testing::Values(
        BadWords{{}, "ads: expected fill, nofill, close, reward, auto or manual"},
        BadWords{{"show"},
                 "ads: unknown word \"show\"; expected fill, nofill, close, reward, "
                 "auto or manual"},
        BadWords{{"Fill", "banner"},
                 "ads: unknown word \"Fill\"; expected fill, nofill, close, "
                 "reward, auto or manual"},
        BadWords{{"fill"}, "ads fill: expected a kind: banner, interstitial or rewarded"},
        BadWords{{"nofill", "video"},
                 "ads nofill: unknown kind \"video\"; expected banner, interstitial or rewarded"},
        BadWords{{"fill", "rewarded", "now"}, "ads fill: unexpected word \"now\""},
        BadWords{{"close", "all"}, "ads close: unexpected word \"all\""},
        BadWords{{"manual", "please"}, "ads manual: unexpected word \"please\""},
        BadWords{{"auto", "1"}, "ads auto: unexpected word \"1\""},
        BadWords{{"reward", "coins"}, "ads reward: expected TYPE and AMOUNT together, or neither"},
        BadWords{{"reward", "coins", "ten"}, "ads reward: AMOUNT \"ten\" is not a finite number"},
        BadWords{{"reward", "coins", "10x"}, "ads reward: AMOUNT \"10x\" is not a finite number"},
        BadWords{{"reward", "coins", "inf"}, "ads reward: AMOUNT \"inf\" is not a finite number"},
        BadWords{{"reward", "coins", ""}, "ads reward: AMOUNT \"\" is not a finite number"},
        BadWords{{"reward", "coins", "1", "2"}, "ads reward: unexpected word \"2\""}));

}  // namespace
