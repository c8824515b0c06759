#pragma once
// The formats the simulated network serves, and their words in run scripts and the state dump.

#include <optional>
#include <string_view>

namespace ads {

/// The three ad formats. Banners sit in a strip of the screen; interstitials and rewarded videos
/// are full-screen ads that cover the game while they show.
enum class AdKind { kBanner, kInterstitial, kRewardedVideo };

/// "banner", "interstitial" or "rewarded".
std::string_view ToString(AdKind kind);

/// The kind named by one of the words above (exact, lower case), or nothing.
std::optional<AdKind> ParseAdKind(std::string_view word);

}  // namespace ads
