/*
 * Keeps the pending loads and the one ad shown, each with an optional due time, on a clock that
 * moves only when the caller advances it or takes an event. TakeNextDue hands out one event at a
 * time and stops the clock at that event's time, so a load requested while the caller handles it
 * is timed from there, not from the end of the interval. Loads and the show draw from one order
 * counter, which settles ties between them.
 */
#include "platform/ads/simulated_network.h"

#include <algorithm>

namespace ads {

SimulatedNetwork::SimulatedNetwork(const Settings& settings)
    : settings_(settings), generator_(settings.seed) {}

void SimulatedNetwork::Configure(const Settings& settings) {
  // The old mode is put back for a moment so that SetMode sees the change; with the new mode
  // already stored it would return early and leave the due times as they were.
  const Mode old_mode = settings_.mode;
  settings_ = settings;
  settings_.mode = old_mode;
  generator_.seed(settings.seed);
  SetMode(settings.mode);
}

void SimulatedNetwork::SetMode(Mode mode) {
  if (mode == settings_.mode) return;
  settings_.mode = mode;
  const bool automatic = mode == Mode::kAuto;
  for (PendingLoad& load : loads_) {
    // With a latency of 1 and the clock at 10, a switch to auto makes the load due at 11, however
    // long it had waited before.
    load.due = automatic ? std::optional(clock_ + settings_.latency_seconds) : std::nullopt;
    load.order = NextOrder();
  }
  if (shown_ != nullptr) {
    show_due_ = automatic ? std::optional(clock_ + settings_.full_screen_seconds) : std::nullopt;
    // Numbered after every load, so a show that falls due at the same time as one of these loads
    // ends after it.
    show_order_ = NextOrder();
  }
}

void SimulatedNetwork::RequestLoad(AdKind kind, detail::AdRecord* ad) {
  std::optional<double> due;
  if (settings_.mode == Mode::kAuto) due = clock_ + settings_.latency_seconds;
  loads_.push_back({kind, ad, due, NextOrder()});
}

void SimulatedNetwork::CancelLoad(const detail::AdRecord* ad) {
  std::erase_if(loads_, [ad](const PendingLoad& load) { return load.ad == ad; });
}

std::vector<detail::AdRecord*> SimulatedNetwork::TakePendingLoads(AdKind kind) {
  std::vector<detail::AdRecord*> taken;
  for (const PendingLoad& load : loads_) {
    if (load.kind == kind) taken.push_back(load.ad);
  }
  std::erase_if(loads_, [kind](const PendingLoad& load) { return load.kind == kind; });
  return taken;
}

bool SimulatedNetwork::DrawFill() {
  // Straight from the engine's output, whose sequence the language fixes for a seed, rather than
  // through a distribution, whose algorithm each standard library picks: fills stay the same
  // across toolchains.
  return static_cast<double>(generator_()) < settings_.fill_probability * 4294967296.0;
}

std::optional<double> SimulatedNetwork::ShowSecondsLeft() const {
  if (!shown_ || !show_due_) return std::nullopt;
  // The clock can stand past the due time while the end has not been taken yet; that reads as 0,
  // not as a negative time.
  return std::max(*show_due_ - clock_, 0.0);
}

void SimulatedNetwork::StartShow(detail::AdRecord* ad) {
  shown_ = ad;
  show_started_ = clock_;
  show_order_ = NextOrder();
  show_due_.reset();
  if (settings_.mode == Mode::kAuto) show_due_ = clock_ + settings_.full_screen_seconds;
}

void SimulatedNetwork::EndShow() {
  shown_ = nullptr;
  show_due_.reset();
}

bool SimulatedNetwork::HasDue(double until) const {
  if (show_due_ && *show_due_ <= until) return true;
  return std::any_of(loads_.begin(), loads_.end(),
                     [until](const PendingLoad& load) { return load.due && *load.due <= until; });
}

std::optional<SimulatedNetwork::Event> SimulatedNetwork::TakeNextDue(double until) {
  auto earliest = loads_.end();
  for (auto it = loads_.begin(); it != loads_.end(); ++it) {
    if (!it->due || *it->due > until) continue;
    if (earliest == loads_.end() || *it->due < *earliest->due ||
        (*it->due == *earliest->due && it->order < earliest->order)) {
      earliest = it;
    }
  }
  const bool show_first = show_due_ && *show_due_ <= until &&
                          (earliest == loads_.end() || *show_due_ < *earliest->due ||
                           (*show_due_ == *earliest->due && show_order_ < earliest->order));
  if (show_first) {
    AdvanceTo(*show_due_);
    // Only the due time goes, so the end is reported once; shown_ stays set until EndShow.
    show_due_.reset();
    return Event{EventType::kShowEnd, shown_};
  }
  if (earliest == loads_.end()) return std::nullopt;
  AdvanceTo(*earliest->due);
  Event event{EventType::kLoadDone, earliest->ad};
  loads_.erase(earliest);
  return event;
}

void SimulatedNetwork::AdvanceTo(double until) {
  clock_ = std::max(clock_, until);
}

}  // namespace ads
