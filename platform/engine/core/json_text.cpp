#include "platform/engine/core/internal/json_text.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "platform/engine/core/data_context.h"
#include "platform/engine/core/internal/regular_file.h"

namespace engine {

namespace {

/// Calls `visit(i)` for each byte of `text` outside strings; `visit` returns where to go on
/// (its `i` + 1, or past a token it read). Only needs to be right for text that is otherwise
/// valid JSON: the parser finds every other fault.
template <class Visit>
void ForEachOutsideStrings(std::string_view text, Visit visit) {
  bool inString = false;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (inString) {
      i += c == '\\' ? 2 : 1;
      inString = c != '"';
    } else if (c == '"') {
      inString = true;
      ++i;
    } else {
      i = visit(i);
    }
  }
}

/// Throws when arrays and objects nest deeper than the limit.
void CheckDepth(std::string_view text) {
  int depth = 0;
  ForEachOutsideStrings(text, [&](size_t i) {
    if (text[i] == '[' || text[i] == '{') {
      if (++depth > kMaxJsonDepth)
        throw JsonTextError("arrays and objects nest deeper than " + std::to_string(kMaxJsonDepth) +
                            " levels at byte " + std::to_string(i));
    } else if (text[i] == ']' || text[i] == '}') {
      --depth;
    }
    return i + 1;
  });
}

/// The byte of the first number that is beyond double range, if any.
std::optional<size_t> FindOverflowingNumber(std::string_view text) {
  std::optional<size_t> found;
  ForEachOutsideStrings(text, [&](size_t i) {
    const char c = text[i];
    if (found || !(c == '-' || (c >= '0' && c <= '9'))) return i + 1;
    size_t end = i;
    while (end < text.size() && text[end] != '\0' && std::strchr("+-.0123456789eE", text[end]))
      ++end;
    const std::string number(text.substr(i, end - i));
    if (std::isinf(std::strtod(number.c_str(), nullptr))) found = i;
    return end;
  });
  return found;
}

}  // namespace

Json ParseJsonText(std::string_view text) {
  CheckDepth(text);
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    throw JsonTextError("not valid JSON at byte " + std::to_string(e.byte) + ": " + e.what());
  } catch (const Json::out_of_range& e) {
    // The parser names no byte for a number beyond double range (1e400).
    const auto at = FindOverflowingNumber(text);
    throw JsonTextError("a number " + (at ? "at byte " + std::to_string(*at) + " " : "") +
                        "is beyond double range: " + e.what());
  } catch (const Json::exception& e) {
    throw JsonTextError(std::string("not valid JSON: ") + e.what());
  }
}

std::optional<Json> ReadJsonData(const std::filesystem::path& file, std::string& fault) {
  try {
    return ParseJsonText(ReadRegularFile(file));
  } catch (const FileReadError& e) {
    fault = e.what();
  } catch (const JsonTextError& e) {
    fault = e.what();
  }
  return std::nullopt;
}

}  // namespace engine
