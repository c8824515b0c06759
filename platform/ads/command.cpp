#include "platform/ads/command.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/ads/sdk.h"

namespace ads {

namespace {

constexpr const char* kWords = "fill, nofill, close, reward, auto or manual";
constexpr const char* kKinds = "banner, interstitial or rewarded";

std::string Quoted(const std::string& word) {
  return "\"" + word + "\"";
}

std::optional<double> ParseAmount(const std::string& word) {
  double value = 0;
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> RunCommand(Sdk& sdk, const std::vector<std::string>& words) {
  if (words.empty()) return std::string("ads: expected ") + kWords;
  const std::string& verb = words[0];
  const std::string where = "ads " + verb + ": ";
  auto no_more_words = [&](std::size_t allowed) -> std::optional<std::string> {
    if (words.size() <= allowed + 1) return std::nullopt;
    return where + "unexpected word " + Quoted(words[allowed + 1]);
  };

  if (verb == "fill" || verb == "nofill") {
    if (words.size() < 2) return where + "expected a kind: " + kKinds;
    const auto kind = ParseAdKind(words[1]);
    if (!kind) return where + "unknown kind " + Quoted(words[1]) + "; expected " + kKinds;
    if (auto error = no_more_words(1)) return error;
    if (verb == "fill") {
      sdk.Fill(*kind);
    } else {
      sdk.NoFill(*kind);
    }
    return std::nullopt;
  }
  if (verb == "close") {
    if (auto error = no_more_words(0)) return error;
    sdk.CloseFullScreenAd();
    return std::nullopt;
  }
  if (verb == "reward") {
    if (words.size() == 1) {
      sdk.DeliverReward();
      return std::nullopt;
    }
    if (words.size() == 2) return where + "expected TYPE and AMOUNT together, or neither";
    if (auto error = no_more_words(2)) return error;
    const auto amount = ParseAmount(words[2]);
    if (!amount) return where + "AMOUNT " + Quoted(words[2]) + " is not a finite number";
    sdk.DeliverReward(Reward{words[1], *amount});
    return std::nullopt;
  }
  if (verb == "auto" || verb == "manual") {
    if (auto error = no_more_words(0)) return error;
    sdk.SetMode(verb == "auto" ? Mode::kAuto : Mode::kManual);
    return std::nullopt;
  }
  return "ads: unknown word " + Quoted(verb) + "; expected " + kWords;
}

}  // namespace ads
