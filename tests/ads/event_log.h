#pragma once
// Test helper: records every callback of an SDK, in order, as text.

#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/sdk.h"

namespace ads_test {

inline constexpr const char* kAppId = "pub-0000000000000000~0000000001";
inline constexpr const char* kBannerUnit = "pub-0000000000000000/0000000001";
inline constexpr const char* kInterstitialUnit = "pub-0000000000000000/0000000002";
inline constexpr const char* kRewardedUnit = "pub-0000000000000000/0000000003";

inline ads::AdRequest Request() {
  return ads::AdRequest::Builder().Build();
}

inline ads::Settings ManualSettings() {
  ads::Settings settings;
  settings.mode = ads::Mode::kManual;
  return settings;
}

/// Subscribes to all three callbacks of `sdk` and keeps, in order: "trace: LINE",
/// "cover: true|false" and "reward: TYPE AMOUNT". The events are shared with the handlers, so the
/// log may go before its SDK.
class EventLog {
 public:
  explicit EventLog(ads::Sdk& sdk) : events_(std::make_shared<Events>()) {
    sdk.SetTraceHandler(
        [events = events_](const std::string& line) { events->Add("trace: " + line); });
    sdk.SetCoverHandler([events = events_](bool covered) {
      events->Add(std::string("cover: ") + (covered ? "true" : "false"));
    });
    sdk.RewardedVideo()->AddRewardHandler(
        [events = events_](ads::RewardedVideoAd&, const ads::Reward& reward) {
          std::ostringstream text;
          text << "reward: " << reward.type << " " << reward.amount;
          events->Add(text.str());
        });
  }

  /// The events since the last Take.
  std::vector<std::string> Take() {
    std::lock_guard lock(events_->mu);
    return std::exchange(events_->list, {});
  }

 private:
  struct Events {
    void Add(std::string event) {
      std::lock_guard lock(mu);
      list.push_back(std::move(event));
    }
    std::mutex mu;
    std::vector<std::string> list;
  };
  std::shared_ptr<Events> events_;
};

}  // namespace ads_test
