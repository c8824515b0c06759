#pragma once
// The held driving input of the process: what the runner's `input throttle|brake|steer VALUE`
// sets, and the device's tilt. Each value holds until it is set again. Main loop only.
//
// Cars read it at every physics step together with their on-screen controls: throttle and brake
// are the larger of the two sources (either pedal presses), steering is their sum, and each
// result is then limited to its range (throttle and brake 0..1, steering -1..1).

#include <optional>
#include <string_view>

namespace vehicle {

class DrivingInput {
 public:
  enum class Kind {
    /// Gas pedal, 0..1 (a negative value counts as 0).
    Throttle,
    /// Brake pedal, 0..1 (a negative value counts as 0).
    Brake,
    /// Steering, -1 full left .. +1 full right (towards the car's +x side).
    Steer,
    /// The device's roll, -1 .. +1; steers in the tilt control mode only.
    Tilt,
  };

  /// Throws std::invalid_argument, changing nothing, unless -1 <= value <= 1.
  static void Set(Kind kind, float value);
  static float Get(Kind kind);
  /// "throttle", "brake", "steer" or "tilt"; nothing for another word.
  static std::optional<Kind> ParseKind(std::string_view word);
  /// Every value back to 0; for tests.
  static void Reset();
};

}  // namespace vehicle
