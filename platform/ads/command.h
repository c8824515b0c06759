#pragma once
// The run script's `ads` words.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ads {

class Sdk;

/// One `ads` line checked: the action it takes on an SDK, or (with no action) what is wrong.
struct ParsedCommand {
  std::function<void(Sdk&)> run;
  std::string error;
};

/// Checks every word of an `ads` line (the words after "ads", as below) without an SDK, so a
/// script is refused whole before anything runs.
ParsedCommand ParseCommand(const std::vector<std::string>& words);

/// Performs one `ads` line of a run script on `sdk`; `words` are the words after "ads":
///   fill banner|interstitial|rewarded    complete the pending loads of that kind as filled
///   nofill banner|interstitial|rewarded  fail them
///   close                                close the full-screen ad shown, as the player would
///   reward [TYPE AMOUNT]                 a reward report from the SDK thread (default: the
///                                        settings' reward, "reward" 1)
///   auto | manual                        switch modes
/// Returns nothing once done (its effects complete on the SDK thread), or, for bad words, a
/// message saying what is wrong, with nothing done. Words that find nothing to act on (a fill with
/// no load pending, a close with no ad shown) are not errors. An exception from an SDK callback
/// propagates. Main loop.
std::optional<std::string> RunCommand(Sdk& sdk, const std::vector<std::string>& words);

}  // namespace ads
