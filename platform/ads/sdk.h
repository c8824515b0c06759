#pragma once
// The simulated mobile-ads SDK: the operations the game's advertising manager uses, served by a
// simulated network inside the process, plus the hooks its host (the runner) needs.
//
// Threads. The SDK owns one thread of its own (the SDK thread), started by its constructor and
// joined by its destructor. Every callback (reward handlers, the cover handler, the trace handler)
// runs on the SDK thread, one at a time, with no SDK lock held; a callback may call the SDK again.
// Every operation may be called from the main loop while the SDK thread works:
//   - loaded tests answer from state at once, never waiting on anything;
//   - loads, banner show/hide/destroy, initialise, handler setters and State take a short lock that
//     nothing holds for long, and never wait for the SDK thread;
//   - full-screen shows, AdvanceClock (when something falls due), Configure and the manual steering
//     hand their work to the SDK thread and return once it is done, callbacks included, so a
//     headless run stays deterministic. Do not call them while holding a lock a callback takes.
//
// Time. The SDK's clock is advanced only by its host (AdvanceClock), in seconds of real,
// unscaled time, including while the game is paused under a full-screen ad.
//
// Lifetime. The game owns the banner views and interstitials it builds (std::shared_ptr); the SDK
// keeps a record of each for the state dump. The rewarded video belongs to the SDK and is handed
// out shared. A handle may outlive its SDK: its calls then do nothing. Destroy an SDK only when no
// other thread is in one of its calls, and never from one of its callbacks.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/ads/ad_kind.h"
#include "platform/ads/ad_request.h"
#include "platform/ads/ad_size.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/callbacks.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/reward.h"
#include "platform/ads/rewarded_video_ad.h"
#include "platform/ads/screen_views.h"
#include "platform/ads/settings.h"

namespace ads {

namespace detail {
class Core;
}

class Sdk {
 public:
  /// An independent SDK with its own thread, clock, network and ads: tests build their own.
  /// Throws std::invalid_argument for settings out of range (ads::Validate).
  explicit Sdk(const Settings& settings = {});
  /// Finishes what the SDK thread was given, then joins it. A full-screen ad still shown is not
  /// closed (no callback runs).
  ~Sdk();
  Sdk(const Sdk&) = delete;
  Sdk& operator=(const Sdk&) = delete;

  /// The process-wide SDK the game reaches through statics; built with default settings (auto
  /// mode) at the first call, destroyed at process exit. Any thread.
  static Sdk& Process();
  /// Makes `sdk` the one Process() returns, so each headless run (or test) starts from a fresh
  /// SDK; nullptr restores the built-in one. Call on the main loop, with no SDK call under way.
  static void InstallProcess(Sdk* sdk);

  // The game's operations (main loop).

  /// Counts an initialisation and keeps the app id; any number of times, before or after other
  /// calls. Throws std::invalid_argument for an empty id.
  void Initialize(std::string_view app_id);
  /// A new banner view, off screen until a load fills (standard: kBannerSize, AdPosition::kTop).
  /// Throws std::invalid_argument for an empty unit id or a size not over 0.
  std::shared_ptr<BannerView> CreateBanner(std::string unit_id, AdSize size, AdPosition position);
  /// A new interstitial, not loaded. Throws std::invalid_argument for an empty unit id.
  std::shared_ptr<InterstitialAd> CreateInterstitial(std::string unit_id);
  /// The SDK's one rewarded-video object: never empty, the same object at every call.
  std::shared_ptr<RewardedVideoAd> RewardedVideo() const;

  // The host's operations (main loop).

  /// Told when a full-screen ad begins and stops covering the screen; replaces the handler before
  /// (an empty one clears it). Runs on the SDK thread.
  void SetCoverHandler(CoverHandler handler);
  /// Given a line for each notable event: "ad loaded: KIND UNIT", "ad not filled: KIND UNIT",
  /// "ad shown: KIND UNIT", "ad closed: KIND UNIT", "reward: TYPE AMOUNT". Replaces the handler
  /// before (an empty one clears it). Runs on the SDK thread.
  void SetTraceHandler(TraceHandler handler);
  /// Moves the SDK's clock on by `seconds` (finite, 0 or more, else std::invalid_argument; once per
  /// frame, with the real frame time) and returns once everything that fell due has been done on
  /// the SDK thread, in time order: loads completed, full-screen ads ended (a video that played to
  /// its end pays its reward first). Rethrows the first exception a callback threw, after the rest.
  void AdvanceClock(double seconds);
  /// Takes new settings (std::invalid_argument when out of range) and reseeds the network. Loads
  /// already pending keep their due times.
  void Configure(const Settings& settings);

  // Steering (the run script's `ads` words; see command.h). Each returns once its effect and its
  // callbacks are done on the SDK thread; each rethrows the first exception a callback threw.

  /// Auto: loads and full-screen ads run on the clock. Manual: nothing happens until told.
  /// Switching gives pending loads and the ad shown a fresh wait (auto) or none (manual).
  void SetMode(Mode mode);
  Mode mode() const;
  /// Completes every pending load of `kind` as filled; returns how many there were.
  int Fill(AdKind kind);
  /// Fails every pending load of `kind`; returns how many there were.
  int NoFill(AdKind kind);
  /// Closes the full-screen ad shown, as the player would: a video closed so pays no reward.
  /// Returns false (and does nothing) when none is shown.
  bool CloseFullScreenAd();
  /// Raises a reward report with the settings' reward, on the SDK thread, whether or not a video
  /// shows; a video showing then pays nothing more at its end.
  void DeliverReward();
  /// The same with the given reward.
  void DeliverReward(const Reward& reward);

  /// Everything built so far, for the state dump's "ads" field. Arrays in order of creation:
  ///   {"mode": "auto"|"manual", "initializations": N, "appId": TEXT|null, "covered": BOOL,
  ///    "banners": [{"unit", "size": "320x50", "position": "top"|"bottom", "loads", "loading",
  ///                 "loaded", "onScreen", "destroyed", "destroyCalls"}],
  ///    "interstitials": [{"unit", "loads", "loading", "loaded", "showing", "shows"}],
  ///    "rewarded": {"unit": TEXT|null, "loads", "loading", "loaded", "showing", "shows",
  ///                 "rewards"}}
  nlohmann::json State() const;
  /// What the SDK shows on screen now, for the host to draw.
  ScreenViews Views() const;

 private:
  std::shared_ptr<detail::Core> core_;
};

}  // namespace ads
