/*
 * Maps ad kinds to words and back; parsing compares against ToString, so each word is spelled in
 * one place.
 */
#include "platform/ads/ad_kind.h"

namespace ads {

std::string_view ToString(AdKind kind) {
  switch (kind) {
    case AdKind::kBanner:
      return "banner";
    case AdKind::kInterstitial:
      return "interstitial";
    case AdKind::kRewardedVideo:
      return "rewarded";
  }
  return "unknown";
}

std::optional<AdKind> ParseAdKind(std::string_view word) {
  // A new kind must join this list too, or its word will not parse.
  for (AdKind kind : {AdKind::kBanner, AdKind::kInterstitial, AdKind::kRewardedVideo}) {
    if (word == ToString(kind)) return kind;
  }
  return std::nullopt;
}

}  // namespace ads
