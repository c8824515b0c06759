#pragma once
// The simulated ad network: when loads complete, whether they fill, when full-screen ads end.

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "platform/ads/ad_kind.h"
#include "platform/ads/settings.h"

namespace ads {

namespace detail {
struct AdRecord;
}

/// Timing and luck of the network, on the SDK's own clock, with no thread and no lock of its own:
/// the SDK core owns it and guards it with its mutex. It knows ads only as opaque pointers, and
/// changes none of them: the core applies what it reports.
///
/// In auto mode a load falls due `latency_seconds` after it was asked, and a full-screen ad
/// `full_screen_seconds` after it was shown. In manual mode nothing falls due. Switching to
/// manual drops every due time; switching to auto gives every pending load and the ad shown a
/// full new wait from the current clock.
class SimulatedNetwork {
 public:
  enum class EventType { kLoadDone, kShowEnd };
  struct Event {
    EventType type;
    detail::AdRecord* ad;
  };

  /// `settings` must be valid (ads::Validate).
  explicit SimulatedNetwork(const Settings& settings);

  /// Takes new settings: reseeds the generator and switches mode as SetMode does; loads already
  /// pending keep their due times.
  void Configure(const Settings& settings);
  const Settings& settings() const { return settings_; }
  Mode mode() const { return settings_.mode; }
  void SetMode(Mode mode);

  /// Seconds since the network was built.
  double clock() const { return clock_; }

  /// A load of `ad` begins now. The caller asks at most one pending load per ad.
  void RequestLoad(AdKind kind, detail::AdRecord* ad);
  /// Forgets the pending load of `ad`, if any.
  void CancelLoad(const detail::AdRecord* ad);
  /// Removes and returns the pending loads of `kind`, in the order they were asked.
  std::vector<detail::AdRecord*> TakePendingLoads(AdKind kind);
  /// One fill draw: true with the fill probability.
  bool DrawFill();

  /// `ad` now covers the screen; the caller shows one full-screen ad at a time.
  void StartShow(detail::AdRecord* ad);
  /// The full-screen ad shown, or null.
  detail::AdRecord* shown() const { return shown_; }
  void EndShow();
  /// Seconds until the full-screen ad shown ends by itself, and since it began; nothing while
  /// none shows or (for the first) in manual mode.
  std::optional<double> ShowSecondsLeft() const;
  double ShowSecondsShown() const { return shown_ ? clock_ - show_started_ : 0.0; }

  /// Whether any event falls due at or before the clock time `until`.
  bool HasDue(double until) const;
  /// Removes and returns the earliest event due at or before `until` (ties: the one scheduled
  /// first) and moves the clock to its time; nothing when none is due.
  std::optional<Event> TakeNextDue(double until);
  /// Moves the clock forward to `until` (never back).
  void AdvanceTo(double until);

 private:
  struct PendingLoad {
    AdKind kind;
    detail::AdRecord* ad;
    std::optional<double> due;
    std::uint64_t order;
  };

  std::uint64_t NextOrder() { return next_order_++; }

  Settings settings_;
  std::mt19937 generator_;
  double clock_ = 0.0;
  std::uint64_t next_order_ = 0;
  std::vector<PendingLoad> loads_;  // in request order
  detail::AdRecord* shown_ = nullptr;
  std::optional<double> show_due_;
  double show_started_ = 0.0;
  std::uint64_t show_order_ = 0;
};

}  // namespace ads
