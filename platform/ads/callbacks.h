#pragma once
// What the SDK calls back. Every callback runs on the SDK's own thread (see sdk.h), never
// concurrently with another callback of the same SDK, and without any SDK lock held, so a callback
// may call the SDK again.

#include <functional>
#include <string>

#include "platform/ads/reward.h"

namespace ads {

class RewardedVideoAd;

/// A reward report: the reporting object (the process-wide rewarded video) and its reward.
/// Runs on the SDK thread: hand the work over to the main loop rather than doing it here.
using RewardHandler = std::function<void(RewardedVideoAd& sender, const Reward& reward)>;

/// A full-screen ad began (true) or stopped (false) covering the screen; the application is paused
/// while it is covered. Runs on the SDK thread.
using CoverHandler = std::function<void(bool covered)>;

/// One human-readable line about a notable ad event ("ad shown: interstitial pub-...").
/// Runs on the SDK thread.
using TraceHandler = std::function<void(const std::string& line)>;

}  // namespace ads
