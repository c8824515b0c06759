/*
 * Keeps one process-wide array of four values, indexed by Kind, which Set writes after a range
 * check, Get reads and Reset clears.
 */
#include "platform/vehicle/driving_input.h"

#include <array>
#include <stdexcept>
#include <string>

namespace vehicle {

namespace {

std::array<float, 4>& Values() {
  static std::array<float, 4> values{};
  return values;
}

}  // namespace

void DrivingInput::Set(Kind kind, float value) {
  // Written as a negated range test so that NaN, for which both comparisons are false, is refused
  // too.
  if (!(value >= -1 && value <= 1))
    throw std::invalid_argument("driving input must be between -1 and 1, got " +
                                std::to_string(value));
  Values()[static_cast<int>(kind)] = value;
}

float DrivingInput::Get(Kind kind) {
  return Values()[static_cast<int>(kind)];
}

std::optional<DrivingInput::Kind> DrivingInput::ParseKind(std::string_view word) {
  if (word == "throttle") return Kind::Throttle;
  if (word == "brake") return Kind::Brake;
  if (word == "steer") return Kind::Steer;
  if (word == "tilt") return Kind::Tilt;
  return std::nullopt;
}

void DrivingInput::Reset() {
  Values() = {};
}

}  // namespace vehicle
