#pragma once
// A screen size as the command line gives it: "WxH" in pixels (`--size 2340x1080`).

#include <optional>
#include <string_view>

#include "platform/engine/ui/interface_layout.h"

namespace app {

/// The largest width or height accepted, in pixels.
inline constexpr int kMaxScreenSide = 16384;

/// "1280x720" -> {1280, 720}; nothing unless both are whole numbers in 1..kMaxScreenSide.
std::optional<engine::ScreenSize> ParseScreenSize(std::string_view text);

}  // namespace app
