/*
 * Turns the words of an ads command into a call on the SDK in two stages. ParseCommand checks the
 * words without needing an Sdk and returns either a callable or an error text; RunCommand then
 * runs the callable or hands back the error. A faulty command therefore changes nothing in the
 * SDK.
 */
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
  // The whole word must be consumed, so "1.5x" fails because parsing stops at the x. The finite
  // test is needed because from_chars accepts "inf" and "nan".
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

ParsedCommand ParseCommand(const std::vector<std::string>& words) {
  const auto fault = [](std::string what) { return ParsedCommand{{}, std::move(what)}; };
  const auto action = [](std::function<void(Sdk&)> run) {
    return ParsedCommand{std::move(run), {}};
  };
  if (words.empty()) return fault(std::string("ads: expected ") + kWords);
  const std::string& verb = words[0];
  const std::string where = "ads " + verb + ": ";
  // The count leaves out the verb: with allowed 1, "fill banner x" has 3 words, more than 2, so
  // words[2], "x", is reported.
  auto no_more_words = [&](std::size_t allowed) -> std::optional<std::string> {
    if (words.size() <= allowed + 1) return std::nullopt;
    return where + "unexpected word " + Quoted(words[allowed + 1]);
  };

  if (verb == "fill" || verb == "nofill") {
    if (words.size() < 2) return fault(where + "expected a kind: " + kKinds);
    const auto kind = ParseAdKind(words[1]);
    if (!kind) return fault(where + "unknown kind " + Quoted(words[1]) + "; expected " + kKinds);
    if (auto error = no_more_words(1)) return fault(*error);
    // The lambdas capture a plain copy, so the command can run after the words are gone.
    const AdKind k = *kind;
    if (verb == "fill") return action([k](Sdk& sdk) { sdk.Fill(k); });
    return action([k](Sdk& sdk) { sdk.NoFill(k); });
  }
  if (verb == "close") {
    if (auto error = no_more_words(0)) return fault(*error);
    return action([](Sdk& sdk) { sdk.CloseFullScreenAd(); });
  }
  if (verb == "reward") {
    if (words.size() == 1) return action([](Sdk& sdk) { sdk.DeliverReward(); });
    // Together with the test above, this guarantees that words[2] exists when the amount is
    // parsed.
    if (words.size() == 2) return fault(where + "expected TYPE and AMOUNT together, or neither");
    if (auto error = no_more_words(2)) return fault(*error);
    const auto amount = ParseAmount(words[2]);
    if (!amount) return fault(where + "AMOUNT " + Quoted(words[2]) + " is not a finite number");
    const Reward reward{words[1], *amount};
    return action([reward](Sdk& sdk) { sdk.DeliverReward(reward); });
  }
  if (verb == "auto" || verb == "manual") {
    if (auto error = no_more_words(0)) return fault(*error);
    const Mode mode = verb == "auto" ? Mode::kAuto : Mode::kManual;
    return action([mode](Sdk& sdk) { sdk.SetMode(mode); });
  }
  return fault("ads: unknown word " + Quoted(verb) + "; expected " + kWords);
}

std::optional<std::string> RunCommand(Sdk& sdk, const std::vector<std::string>& words) {
  ParsedCommand command = ParseCommand(words);
  // An empty callable is the mark of a fault; error is meaningful only then.
  if (!command.run) return command.error;
  command.run(sdk);
  return std::nullopt;
}

}  // namespace ads
