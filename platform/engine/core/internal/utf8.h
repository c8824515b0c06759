#pragma once
#ifndef FINISHLINE_ENGINE_INTERNAL
#error \
    "platform/engine/core/internal/utf8.h is internal to the platform; game code includes only the engine's public headers"
#endif
// UTF-8 checks for text that enters from outside (script words, preference keys) and repair
// for text that must go out as JSON whatever it holds (log lines, keys already stored).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The offset of the first byte that does not belong to well-formed UTF-8 (overlong forms,
/// surrogates and code points above U+10FFFF included), or nothing when all of it does.
std::optional<size_t> FirstInvalidUtf8(std::string_view text);

/// `text` with each byte that is not well-formed UTF-8 replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);

}  // namespace engine
