/*
 * Splits the text at its first 'x' and accepts it only if each half, parsed on its own, is
 * entirely a number in range.
 */
#include "app/screen_size.h"

#include <charconv>

namespace app {

namespace {

std::optional<int> Side(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters: "1280x720x2" leaves "720x2" as the second half,
  // where parsing stops at the 'x'.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 1 ||
      value > kMaxScreenSide)
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<engine::ScreenSize> ParseScreenSize(std::string_view text) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = Side(text.substr(0, x)), height = Side(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return engine::ScreenSize{*width, *height};
}

}  // namespace app
