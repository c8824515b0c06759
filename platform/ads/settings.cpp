/*
 * Names the modes and rejects settings the simulation cannot run with, stopping at the first bad
 * value.
 */
#include "platform/ads/settings.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace ads {

std::string_view ToString(Mode mode) {
  return mode == Mode::kAuto ? "auto" : "manual";
}

void Validate(const Settings& settings) {
  auto fail = [](const std::string& what) {
    throw std::invalid_argument("ads: settings: " + what);
  };
  if (!std::isfinite(settings.latency_seconds) || settings.latency_seconds < 0) {
    // std::to_string prints six decimals, so a latency of -0.0000001 is refused with "got
    // -0.000000".
    fail("latency_seconds must be a finite number of seconds, 0 or more; got " +
         std::to_string(settings.latency_seconds));
  }
  // The range test is negated as a whole so that NaN, which fails both comparisons, is refused; `<
  // 0 || > 1` would let it through.
  if (!(settings.fill_probability >= 0 && settings.fill_probability <= 1)) {
    fail("fill_probability must be between 0 and 1; got " +
         std::to_string(settings.fill_probability));
  }
  if (!std::isfinite(settings.full_screen_seconds) || settings.full_screen_seconds <= 0) {
    fail("full_screen_seconds must be a finite number of seconds over 0; got " +
         std::to_string(settings.full_screen_seconds));
  }
  if (!std::isfinite(settings.reward.amount)) {
    fail("reward.amount must be a finite number");
  }
}

}  // namespace ads
