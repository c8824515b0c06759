#pragma once
// The run script's `ads` words.

#include <optional>
#include <string>
#include <vector>

namespace ads {

class Sdk;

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
