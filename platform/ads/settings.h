#pragma once
// The simulated network's settings.

#include <cstdint>
#include <string_view>

#include "platform/ads/reward.h"

namespace ads {

/// Auto: loads complete and full-screen ads end by themselves as the SDK's clock passes.
/// Manual: nothing happens until told (Sdk::Fill, NoFill, CloseFullScreenAd, DeliverReward).
/// Play runs in auto mode; tests and run scripts use manual mode.
enum class Mode { kAuto, kManual };

/// "auto" or "manual".
std::string_view ToString(Mode mode);

/// How the simulated network behaves. All times are seconds of the SDK's clock, which its host
/// advances with real (unscaled) frame time, also while the game is paused.
struct Settings {
  /// From a load request to its completion, in auto mode. 0 or more; typically 1.
  double latency_seconds = 1.0;
  /// Chance that a completed load is filled, 0..1. Each completion in auto mode draws once from
  /// the seeded generator, in the order the completions fall due.
  double fill_probability = 1.0;
  /// Seed of the generator behind the fill draws: the same seed, settings and calls give the
  /// same fills.
  std::uint32_t seed = 1;
  /// How long a full-screen ad plays before it closes by itself, in auto mode. Over 0.
  double full_screen_seconds = 5.0;
  Mode mode = Mode::kAuto;
  /// Paid by a rewarded video that plays to its end, and by a reward report asked without a
  /// reward of its own (Sdk::DeliverReward()).
  Reward reward{"reward", 1.0};
};

/// Throws std::invalid_argument naming the first setting out of range (a negative or non-finite
/// latency, a fill probability outside 0..1, a full-screen time that is not over 0 and finite, or
/// a non-finite reward amount).
void Validate(const Settings& settings);

}  // namespace ads
