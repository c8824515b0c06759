/*
 * Holds the SDK's state and carries out its operations. Work that raises callbacks runs on the SDK
 * thread in two phases: the ad records and the network change under `mu_` while notices are
 * queued, then Emit delivers those notices with the lock released, so a callback may call the SDK
 * again. Plain state changes, such as a load request or hiding a banner, happen on the caller's
 * thread under the same lock. Handlers sit under a lock of their own.
 */
#include "platform/ads/sdk_core.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace ads::detail {

namespace {

std::string Describe(const AdRecord& ad) {
  return std::string(ToString(ad.kind)) + " " + ad.unit;
}

// Gives the shortest text that reads back as the same double, whatever the locale: 1.0 becomes "1"
// and 2.5 becomes "2.5". The longest such text is 24 characters, so the buffer cannot run out and
// the error code is not looked at.
std::string FormatAmount(double amount) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, amount);
  return std::string(text, result.ptr);
}

}  // namespace

std::shared_ptr<Core> Core::Create(const Settings& settings) {
  Validate(settings);
  // Plain `new`, since std::make_shared cannot reach the private constructor.
  std::shared_ptr<Core> core(new Core(settings));
  // The video needs a weak pointer to the core, which exists only once a shared pointer owns the
  // core, so the constructor cannot build it.
  core->rewarded_video_ =
      std::shared_ptr<RewardedVideoAd>(new RewardedVideoAd(core, core->rewarded_record_));
  return core;
}

// The reward list starts empty rather than null because Emit dereferences it without a test; the
// cover and trace handlers start null and are tested.
Core::Core(const Settings& settings)
    : network_(settings),
      rewarded_record_(std::make_shared<AdRecord>(AdKind::kRewardedVideo, "")),
      reward_handlers_(std::make_shared<const std::vector<RewardHandler>>()) {}

void Core::Initialize(std::string_view app_id) {
  if (app_id.empty()) throw std::invalid_argument("ads: initialise needs an app id");
  std::lock_guard lock(mu_);
  ++initializations_;
  app_id_ = std::string(app_id);
}

std::shared_ptr<BannerView> Core::CreateBanner(std::string unit_id, AdSize size,
                                               AdPosition position) {
  if (unit_id.empty()) throw std::invalid_argument("ads: a banner view needs a unit id");
  if (size.width <= 0 || size.height <= 0) {
    throw std::invalid_argument("ads: a banner size must be over 0 in both directions; got " +
                                std::to_string(size.width) + "x" + std::to_string(size.height));
  }
  auto record = std::make_shared<AdRecord>(AdKind::kBanner, std::move(unit_id));
  record->size = size;
  record->position = position;
  {
    std::lock_guard lock(mu_);
    // The list keeps the record for the core's whole life, so the raw pointer the network gets in
    // RequestLoadLocked stays valid after the game drops its view.
    banners_.push_back(record);
  }
  return std::shared_ptr<BannerView>(new BannerView(weak_from_this(), std::move(record)));
}

std::shared_ptr<InterstitialAd> Core::CreateInterstitial(std::string unit_id) {
  if (unit_id.empty()) throw std::invalid_argument("ads: an interstitial needs a unit id");
  auto record = std::make_shared<AdRecord>(AdKind::kInterstitial, std::move(unit_id));
  {
    std::lock_guard lock(mu_);
    interstitials_.push_back(record);
  }
  return std::shared_ptr<InterstitialAd>(new InterstitialAd(weak_from_this(), std::move(record)));
}

void Core::Load(AdRecord& ad) {
  std::lock_guard lock(mu_);
  RequestLoadLocked(ad);
}

void Core::LoadRewarded(AdRecord& ad, std::string_view unit_id) {
  std::lock_guard lock(mu_);
  ad.unit = std::string(unit_id);
  RequestLoadLocked(ad);
}

void Core::RequestLoadLocked(AdRecord& ad) {
  ++ad.loads;
  // ShowFullScreen clears `loaded`, so an ad on screen passes this test and can load its
  // successor. Relaxed order is enough here: writes to the flag happen under `mu_`, and it is
  // atomic for the handles' lock-free IsLoaded.
  if (ad.destroyed || ad.loading || ad.loaded.load(std::memory_order_relaxed)) return;
  ad.loading = true;
  network_.RequestLoad(ad.kind, &ad);
}

void Core::ShowFullScreen(AdRecord& ad) {
  RunWithNotices([this, &ad](Notices& out) {
    std::lock_guard lock(mu_);
    // Tested in the same lock hold that starts the show, so two shows cannot both find the screen
    // free.
    if (!ad.loaded.load(std::memory_order_relaxed) || network_.shown() != nullptr) return;
    ad.loaded.store(false, std::memory_order_release);
    ad.showing = true;
    ++ad.shows;
    // Cleared for each show, or a reward paid during the last one would stop this one from paying
    // at its end.
    ad.rewarded_this_show = false;
    network_.StartShow(&ad);
    covered_ = true;
    out.push_back(Notice::Trace("ad shown: " + Describe(ad)));
    out.push_back(Notice::Cover(true));
  });
}

// Showing a banner that has not loaded only clears `hidden`; FinishLoadLocked then puts it on
// screen when a load fills.
void Core::ShowBanner(AdRecord& ad) {
  std::lock_guard lock(mu_);
  if (ad.destroyed) return;
  ad.hidden = false;
  ad.on_screen = ad.loaded.load(std::memory_order_relaxed);
}

void Core::HideBanner(AdRecord& ad) {
  std::lock_guard lock(mu_);
  if (ad.destroyed) return;
  ad.hidden = true;
  ad.on_screen = false;
}

void Core::DestroyBanner(AdRecord& ad) {
  std::lock_guard lock(mu_);
  ++ad.destroy_calls;
  if (ad.destroyed) return;
  ad.destroyed = true;
  ad.on_screen = false;
  ad.loaded.store(false, std::memory_order_release);
  if (ad.loading) {
    ad.loading = false;
    // Withdraws the pending load, which could otherwise complete later and mark a destroyed banner
    // loaded and on screen.
    network_.CancelLoad(&ad);
  }
}

void Core::AddRewardHandler(RewardHandler handler) {
  std::lock_guard lock(handlers_mu_);
  // Adds to a copy, so an Emit already walking the old list is not disturbed: with two handlers,
  // one that adds a third during a report leaves that report at two.
  auto handlers = std::make_shared<std::vector<RewardHandler>>(*reward_handlers_);
  handlers->push_back(std::move(handler));
  reward_handlers_ = std::move(handlers);
}

void Core::SetCoverHandler(CoverHandler handler) {
  std::lock_guard lock(handlers_mu_);
  // An empty handler is stored as null, so Emit needs just one test before calling.
  cover_handler_ = handler ? std::make_shared<const CoverHandler>(std::move(handler)) : nullptr;
}

void Core::SetTraceHandler(TraceHandler handler) {
  std::lock_guard lock(handlers_mu_);
  trace_handler_ = handler ? std::make_shared<const TraceHandler>(std::move(handler)) : nullptr;
}

void Core::AdvanceClock(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) {
    throw std::invalid_argument("ads: the clock advances by a finite number of seconds, 0 or more");
  }
  {
    // Most frames nothing falls due: move the clock here rather than waking the SDK thread.
    std::lock_guard lock(mu_);
    const double until = network_.clock() + seconds;
    if (!network_.HasDue(until)) {
      network_.AdvanceTo(until);
      return;
    }
  }
  thread_.Run([this, seconds] {
    double until;
    {
      std::lock_guard lock(mu_);
      // Worked out again because the lock was released before this job began, and the clock may
      // have moved since.
      until = network_.clock() + seconds;
    }
    std::exception_ptr first_error;
    // Takes one event per turn. From clock 10, an advance of 5 gives `until` 15: events due at 12
    // and 14 are handled in two turns, each with its callbacks, and the third turn finds nothing
    // and sets the clock to 15.
    for (;;) {
      Notices out;
      {
        std::lock_guard lock(mu_);
        const auto event = network_.TakeNextDue(until);
        if (!event) {
          network_.AdvanceTo(until);
          break;
        }
        if (event->type == SimulatedNetwork::EventType::kLoadDone) {
          FinishLoadLocked(*event->ad, network_.DrawFill(), out);
        } else {
          EndShowLocked(/*played_to_end=*/true, out);
        }
      }
      // Callbacks run between events, so each sees the state as of its own event.
      Emit(out, first_error);
    }
    // Rethrown only after the loop, so a throwing callback cannot keep the clock from reaching
    // `until` or later events from being handled.
    if (first_error) std::rethrow_exception(first_error);
  });
}

void Core::Configure(const Settings& settings) {
  Validate(settings);
  // Settings are checked on the caller's thread first, so bad ones change nothing. Capturing them
  // by reference relies on Run returning only when the job is done.
  thread_.Run([this, &settings] {
    std::lock_guard lock(mu_);
    network_.Configure(settings);
  });
}

void Core::SetMode(Mode mode) {
  thread_.Run([this, mode] {
    std::lock_guard lock(mu_);
    network_.SetMode(mode);
  });
}

Mode Core::mode() const {
  std::lock_guard lock(mu_);
  return network_.mode();
}

int Core::CompleteLoads(AdKind kind, bool filled) {
  int completed = 0;
  RunWithNotices([&](Notices& out) {
    std::lock_guard lock(mu_);
    // All loads finish under one lock hold before any callback runs. With three pending, the first
    // trace already sees all three completed, unlike AdvanceClock, which emits after each event.
    for (AdRecord* ad : network_.TakePendingLoads(kind)) {
      FinishLoadLocked(*ad, filled, out);
      ++completed;
    }
  });
  return completed;
}

bool Core::CloseFullScreenAd() {
  bool closed = false;
  RunWithNotices([&](Notices& out) {
    std::lock_guard lock(mu_);
    closed = EndShowLocked(/*played_to_end=*/false, out);
  });
  return closed;
}

void Core::DeliverReward(const Reward& reward) {
  RunWithNotices([&](Notices& out) {
    std::lock_guard lock(mu_);
    RewardLocked(reward, out);
  });
}

// Returns a copy, since the settings may be replaced once the lock is released.
Reward Core::default_reward() const {
  std::lock_guard lock(mu_);
  return network_.settings().reward;
}

void Core::FinishLoadLocked(AdRecord& ad, bool filled, Notices& out) {
  // Cleared for either outcome, so an ad that was not filled can be requested again.
  ad.loading = false;
  if (!filled) {
    out.push_back(Notice::Trace("ad not filled: " + Describe(ad)));
    return;
  }
  // The release store pairs with the acquire load in IsLoaded, which reads the flag without the
  // lock.
  ad.loaded.store(true, std::memory_order_release);
  if (ad.kind == AdKind::kBanner) ad.on_screen = !ad.hidden;
  out.push_back(Notice::Trace("ad loaded: " + Describe(ad)));
}

bool Core::EndShowLocked(bool played_to_end, Notices& out) {
  AdRecord* ad = network_.shown();
  if (ad == nullptr) return false;
  // The reward is queued before the closing notices, so handlers hear of payment while the cover
  // handler has yet to be told the screen is free. A video closed early, or already rewarded
  // during this show, queues none.
  if (played_to_end && ad->kind == AdKind::kRewardedVideo && !ad->rewarded_this_show) {
    RewardLocked(network_.settings().reward, out);
  }
  ad->showing = false;
  network_.EndShow();
  covered_ = false;
  out.push_back(Notice::Trace("ad closed: " + Describe(*ad)));
  out.push_back(Notice::Cover(false));
  return true;
}

// Counts each report but marks the show as paid only while a video is on screen. A reward
// delivered mid-video therefore replaces the one at its end, while one delivered with no video
// showing leaves the next video's reward intact.
void Core::RewardLocked(const Reward& reward, Notices& out) {
  ++rewarded_record_->rewards;
  if (rewarded_record_->showing) rewarded_record_->rewarded_this_show = true;
  out.push_back(Notice::Trace("reward: " + reward.type + " " + FormatAmount(reward.amount)));
  out.push_back(Notice::Paid(reward));
}

// `work` must take `mu_` itself and release it before returning, because the notices are delivered
// straight afterwards and callbacks may need that lock.
void Core::RunWithNotices(const std::function<void(Notices&)>& work) {
  thread_.Run([this, &work] {
    Notices out;
    work(out);
    std::exception_ptr first_error;
    Emit(out, first_error);
    if (first_error) std::rethrow_exception(first_error);
  });
}

// Call without `mu_` or `handlers_mu_` held. Each call is guarded separately, so one throwing
// reward handler does not keep the next from running; only the first exception is kept, even
// across several Emit calls sharing `first_error`.
void Core::Emit(const Notices& notices, std::exception_ptr& first_error) {
  auto guarded = [&first_error](auto&& call) {
    try {
      call();
    } catch (...) {
      if (!first_error) first_error = std::current_exception();
    }
  };
  for (const Notice& notice : notices) {
    // Snapshots are taken anew for each notice, so a handler replaced by a callback takes effect
    // from the next notice. They also keep a handler alive while it runs, even if it replaces
    // itself.
    std::shared_ptr<const std::vector<RewardHandler>> reward_handlers;
    std::shared_ptr<const CoverHandler> cover_handler;
    std::shared_ptr<const TraceHandler> trace_handler;
    {
      std::lock_guard lock(handlers_mu_);
      reward_handlers = reward_handlers_;
      cover_handler = cover_handler_;
      trace_handler = trace_handler_;
    }
    switch (notice.type) {
      case Notice::Type::kTrace:
        if (trace_handler) guarded([&] { (*trace_handler)(notice.text); });
        break;
      case Notice::Type::kCover:
        if (cover_handler) guarded([&] { (*cover_handler)(notice.covered); });
        break;
      case Notice::Type::kReward:
        for (const RewardHandler& handler : *reward_handlers) {
          guarded([&] { handler(*rewarded_video_, notice.reward); });
        }
        break;
    }
  }
}

ScreenViews Core::Views() const {
  std::lock_guard lock(mu_);
  ScreenViews views;
  for (const auto& ad : banners_)
    if (ad->on_screen) views.banners.push_back({ad->position, ad->size});
  // With no full-screen ad shown, both optionals stay empty and the shown time stays 0.
  if (const AdRecord* shown = network_.shown()) {
    views.fullScreen = shown->kind;
    views.secondsLeft = network_.ShowSecondsLeft();
    views.secondsShown = network_.ShowSecondsShown();
  }
  return views;
}

// One lock hold covers the whole dump, so its fields agree with each other. The rewarded unit is
// null until the first LoadRewarded names one.
nlohmann::json Core::State() const {
  std::lock_guard lock(mu_);
  auto loaded = [](const AdRecord& ad) { return ad.loaded.load(std::memory_order_relaxed); };
  nlohmann::json banners = nlohmann::json::array();
  for (const auto& ad : banners_) {
    banners.push_back({
        {"unit", ad->unit},
        {"size", std::to_string(ad->size.width) + "x" + std::to_string(ad->size.height)},
        {"position", ToString(ad->position)},
        {"loads", ad->loads},
        {"loading", ad->loading},
        {"loaded", loaded(*ad)},
        {"onScreen", ad->on_screen},
        {"destroyed", ad->destroyed},
        {"destroyCalls", ad->destroy_calls},
    });
  }
  nlohmann::json interstitials = nlohmann::json::array();
  for (const auto& ad : interstitials_) {
    interstitials.push_back({
        {"unit", ad->unit},
        {"loads", ad->loads},
        {"loading", ad->loading},
        {"loaded", loaded(*ad)},
        {"showing", ad->showing},
        {"shows", ad->shows},
    });
  }
  const AdRecord& video = *rewarded_record_;
  return {
      {"mode", ToString(network_.mode())},
      {"initializations", initializations_},
      {"appId", app_id_ ? nlohmann::json(*app_id_) : nlohmann::json(nullptr)},
      {"covered", covered_},
      {"banners", std::move(banners)},
      {"interstitials", std::move(interstitials)},
      {"rewarded",
       {
           {"unit", video.unit.empty() ? nlohmann::json(nullptr) : nlohmann::json(video.unit)},
           {"loads", video.loads},
           {"loading", video.loading},
           {"loaded", loaded(video)},
           {"showing", video.showing},
           {"shows", video.shows},
           {"rewards", video.rewards},
       }},
  };
}

}  // namespace ads::detail
