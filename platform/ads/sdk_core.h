#pragma once
// Internal: the SDK's shared state and the work its thread does. The public face is ads::Sdk.

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ads/ad_record.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/callbacks.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/rewarded_video_ad.h"
#include "platform/ads/screen_views.h"
#include "platform/ads/sdk_thread.h"
#include "platform/ads/settings.h"
#include "platform/ads/simulated_network.h"

namespace ads::detail {

/// Owned by an Sdk (std::shared_ptr); the ad handles hold it weakly. State changes are made under
/// `mu_`, a lock held for a few assignments and never while a callback runs. Callbacks run only on
/// `thread_`, so operations that raise one (shows, clock advances, manual steering) do their work
/// there and return once it is done; the rest change state on the caller's thread.
class Core : public std::enable_shared_from_this<Core> {
 public:
  static std::shared_ptr<Core> Create(const Settings& settings);

  /// Finishes what the SDK thread was given and joins it. Not on the SDK thread.
  void Shutdown() { thread_.Stop(); }

  void Initialize(std::string_view app_id);
  std::shared_ptr<BannerView> CreateBanner(std::string unit_id, AdSize size, AdPosition position);
  std::shared_ptr<InterstitialAd> CreateInterstitial(std::string unit_id);
  const std::shared_ptr<RewardedVideoAd>& rewarded_video() const { return rewarded_video_; }

  void Load(AdRecord& ad);
  void LoadRewarded(AdRecord& ad, std::string_view unit_id);
  void ShowFullScreen(AdRecord& ad);
  void ShowBanner(AdRecord& ad);
  void HideBanner(AdRecord& ad);
  void DestroyBanner(AdRecord& ad);

  void AddRewardHandler(RewardHandler handler);
  void SetCoverHandler(CoverHandler handler);
  void SetTraceHandler(TraceHandler handler);

  void AdvanceClock(double seconds);
  void Configure(const Settings& settings);
  void SetMode(Mode mode);
  Mode mode() const;
  int CompleteLoads(AdKind kind, bool filled);
  bool CloseFullScreenAd();
  void DeliverReward(const Reward& reward);
  Reward default_reward() const;

  nlohmann::json State() const;
  ScreenViews Views() const;

 private:
  /// A callback to make once the lock is released, in order.
  struct Notice {
    enum class Type { kTrace, kCover, kReward } type;
    std::string text;
    bool covered = false;
    Reward reward;

    static Notice Trace(std::string text) { return {Type::kTrace, std::move(text), false, {}}; }
    static Notice Cover(bool covered) { return {Type::kCover, {}, covered, {}}; }
    static Notice Paid(Reward reward) { return {Type::kReward, {}, false, std::move(reward)}; }
  };
  using Notices = std::vector<Notice>;

  explicit Core(const Settings& settings);

  /// Runs `work` on the SDK thread, then makes the callbacks it queued. A callback that throws
  /// does not stop the others; the first exception is rethrown to the caller at the end.
  void RunWithNotices(const std::function<void(Notices&)>& work);
  void Emit(const Notices& notices, std::exception_ptr& first_error);

  // The *Locked helpers need `mu_` held.
  void RequestLoadLocked(AdRecord& ad);
  void FinishLoadLocked(AdRecord& ad, bool filled, Notices& out);
  bool EndShowLocked(bool played_to_end, Notices& out);
  void RewardLocked(const Reward& reward, Notices& out);

  mutable std::mutex mu_;
  SimulatedNetwork network_;
  int initializations_ = 0;
  std::optional<std::string> app_id_;
  bool covered_ = false;
  std::vector<std::shared_ptr<AdRecord>> banners_;        // in order of creation
  std::vector<std::shared_ptr<AdRecord>> interstitials_;  // in order of creation
  std::shared_ptr<AdRecord> rewarded_record_;
  std::shared_ptr<RewardedVideoAd> rewarded_video_;  // set by Create, then never changed

  // Copy-on-write, so a callback runs from a snapshot without holding the lock.
  mutable std::mutex handlers_mu_;
  std::shared_ptr<const std::vector<RewardHandler>> reward_handlers_;
  std::shared_ptr<const CoverHandler> cover_handler_;
  std::shared_ptr<const TraceHandler> trace_handler_;

  SdkThread thread_;  // last: joined before the state above goes
};

}  // namespace ads::detail
