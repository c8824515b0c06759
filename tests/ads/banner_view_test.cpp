// Banner views as the advertising manager uses them: built, loaded, on screen without a show,
// destroyed again and again by the loading panel.

#include "platform/ads/banner_view.h"

#include <gtest/gtest.h>

#include "platform/ads/sdk.h"
#include "tests/ads/event_log.h"

namespace {

using ads_test::kBannerUnit;
using ads_test::Request;

// Each test drives an SDK in manual mode, where a load stays pending until the test answers it
// with Fill or NoFill. Actions go through the BannerView handle, and results are read back from
// the JSON that State() builds, where banners are listed in creation order. Fill returns how many
// loads it completed, so a 1 or a 0 tells whether a load was really pending.
class BannerViewTest : public ::testing::Test {
 protected:
  std::shared_ptr<ads::BannerView> NewBanner() {
    return sdk_.CreateBanner(kBannerUnit, ads::kBannerSize, ads::AdPosition::kTop);
  }
  // Takes a new snapshot on each call, so a value read before an action is never reused after it.
  // The element is returned by value because the snapshot is a temporary; at() throws if no such
  // banner exists.
  nlohmann::json Banner(std::size_t index) const { return sdk_.State()["banners"].at(index); }

  ads::Sdk sdk_{ads_test::ManualSettings()};
};

TEST_F(BannerViewTest, IsOnScreenOnceLoadedWithoutAShowCall) {
  auto banner = NewBanner();
  EXPECT_EQ(Banner(0), (nlohmann::json{{"unit", kBannerUnit},
                                       {"size", "320x50"},
                                       {"position", "top"},
                                       {"loads", 0},
                                       {"loading", false},
                                       {"loaded", false},
                                       {"onScreen", false},
                                       {"destroyed", false},
                                       {"destroyCalls", 0}}));

  banner->Load(Request());
  EXPECT_TRUE(Banner(0)["loading"]);
  EXPECT_FALSE(Banner(0)["onScreen"]);

  EXPECT_EQ(sdk_.Fill(ads::AdKind::kBanner), 1);
  EXPECT_FALSE(Banner(0)["loading"]);
  EXPECT_TRUE(Banner(0)["loaded"]);
  EXPECT_TRUE(Banner(0)["onScreen"]);
}

TEST_F(BannerViewTest, HideKeepsItOffScreenUntilShow) {
  auto banner = NewBanner();
  banner->Load(Request());
  // Hiding comes before the ad arrives, so the view has to remember it: the later Fill loads the
  // ad but must not put it on screen.
  banner->Hide();
  sdk_.Fill(ads::AdKind::kBanner);
  EXPECT_TRUE(Banner(0)["loaded"]);
  EXPECT_FALSE(Banner(0)["onScreen"]);

  banner->Show();
  EXPECT_TRUE(Banner(0)["onScreen"]);
  banner->Hide();
  EXPECT_FALSE(Banner(0)["onScreen"]);
}

TEST_F(BannerViewTest, ShowBeforeAnAdArrivesPutsNothingOnScreen) {
  auto banner = NewBanner();
  banner->Show();
  EXPECT_FALSE(Banner(0)["onScreen"]);
  banner->Load(Request());
  // The load ends without an ad, so the earlier Show still has nothing to display.
  sdk_.NoFill(ads::AdKind::kBanner);
  EXPECT_FALSE(Banner(0)["loaded"]);
  EXPECT_FALSE(Banner(0)["onScreen"]);
}

TEST_F(BannerViewTest, RepeatedDestroyIsHarmlessAndCounted) {
  auto banner = NewBanner();
  banner->Load(Request());
  sdk_.Fill(ads::AdKind::kBanner);

  // The first pass takes down a loaded view, and the next two hit one already destroyed. State
  // stays the same while destroyCalls goes 1, 2, 3.
  for (int call = 1; call <= 3; ++call) {
    banner->Destroy();
    EXPECT_TRUE(Banner(0)["destroyed"]);
    EXPECT_FALSE(Banner(0)["onScreen"]);
    EXPECT_FALSE(Banner(0)["loaded"]);
    EXPECT_EQ(Banner(0)["destroyCalls"], call);
  }

  // A destroyed view stays gone whatever it is asked next.
  banner->Show();
  banner->Load(Request());
  // Zero shows that the Load on the destroyed view left no pending request behind.
  EXPECT_EQ(sdk_.Fill(ads::AdKind::kBanner), 0);
  EXPECT_FALSE(Banner(0)["onScreen"]);
  EXPECT_FALSE(Banner(0)["loading"]);
}

TEST_F(BannerViewTest, DestroyWhileLoadingDropsTheLoad) {
  auto banner = NewBanner();
  banner->Load(Request());
  banner->Destroy();
  EXPECT_FALSE(Banner(0)["loading"]);
  EXPECT_EQ(sdk_.Fill(ads::AdKind::kBanner), 0);
  EXPECT_FALSE(Banner(0)["onScreen"]);
}

TEST_F(BannerViewTest, ANewBannerLeavesTheOneBeforeOnScreen) {
  auto first = NewBanner();
  first->Load(Request());
  sdk_.Fill(ads::AdKind::kBanner);
  // Another unit and position let the two entries be told apart in the checks below.
  auto second = sdk_.CreateBanner("pub-0000000000000000/0000000009", ads::kBannerSize,
                                  ads::AdPosition::kBottom);
  second->Load(Request());
  sdk_.Fill(ads::AdKind::kBanner);

  const auto banners = sdk_.State()["banners"];
  // Fatal on purpose: indexing a const JSON array past its end is undefined, so the test must stop
  // here if a banner is missing.
  ASSERT_EQ(banners.size(), 2u);
  EXPECT_EQ(banners[0]["unit"], kBannerUnit);  // order of creation
  EXPECT_EQ(banners[1]["position"], "bottom");
  EXPECT_TRUE(banners[0]["onScreen"]);
  EXPECT_TRUE(banners[1]["onScreen"]);
}

TEST_F(BannerViewTest, ALoadWhileLoadingOrLoadedIsCountedOnly) {
  auto banner = NewBanner();
  banner->Load(Request());
  banner->Load(Request());
  EXPECT_EQ(sdk_.Fill(ads::AdKind::kBanner), 1);
  // This third call finds an ad already loaded. It raises loads to 3 but queues nothing, so the
  // next Fill returns 0.
  banner->Load(Request());
  EXPECT_EQ(sdk_.Fill(ads::AdKind::kBanner), 0);
  EXPECT_EQ(Banner(0)["loads"], 3);
  EXPECT_TRUE(Banner(0)["onScreen"]);
}

TEST_F(BannerViewTest, BadBuildArgumentsAreRefused) {
  EXPECT_THROW(sdk_.CreateBanner("", ads::kBannerSize, ads::AdPosition::kTop),
               std::invalid_argument);
  EXPECT_THROW(sdk_.CreateBanner(kBannerUnit, ads::AdSize{0, 50}, ads::AdPosition::kTop),
               std::invalid_argument);
  // A refused build must leave no record in the SDK.
  EXPECT_TRUE(sdk_.State()["banners"].empty());
}

}  // namespace
