#pragma once
#ifndef FINISHLINE_ENGINE_INTERNAL
#error \
    "platform/engine/core/internal/json_text.h is internal to the platform; game code includes only the engine's public headers"
#endif
// JSON text to data, for every data file the engine reads (scenes, the build list,
// resources). Every fault of the text is one error type with the byte it is at: bad syntax, a
// number beyond double range, bytes that are not UTF-8, and nesting deeper than kMaxJsonDepth
// (which keeps memory linear in the text and every walk of the data off the stack's limit).

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/core/json.h"

namespace engine {

/// Arrays and objects nest at most this deep. A scene's object tree nests two levels for each
/// of its own (an object and its children array), so objects nest about 120 deep.
inline constexpr int kMaxJsonDepth = 256;

/// "not valid JSON at byte 12: ...", "a number at byte 40 is out of range", ...; the caller puts
/// the file's name in front.
class JsonTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Parses `text`; throws JsonTextError.
Json ParseJsonText(std::string_view text);

}  // namespace engine
