#pragma once
// What a rewarded video pays the player.

#include <string>

namespace ads {

/// The reward record of a reward report: a type text and an amount, both as the network sends
/// them (the game reads neither).
struct Reward {
  std::string type;
  double amount = 0.0;

  friend bool operator==(const Reward&, const Reward&) = default;
};

}  // namespace ads
