/*
 * Turns script text into numbered lists of words. Read loads the file and passes its text to
 * Parse, which scans each line byte by byte; both report faults as ScriptError.
 */
#include "app/script.h"

#include <sstream>
#include <utility>

#include "platform/engine/core/internal/regular_file.h"
#include "platform/engine/core/internal/utf8.h"

namespace app {

Script Script::Read(const std::filesystem::path& file) {
  try {
    // A folder reads as empty and a FIFO blocks: only a regular file is a script.
    return Parse(engine::ReadRegularFile(file), file.string());
  } catch (const engine::FileReadError& e) {
    // Parse counts lines from 1, so 0 marks a fault of the file as a whole.
    throw ScriptError(file.string(), 0, std::string("the script ") + e.what());
  }
}

Script Script::Parse(const std::string& text, const std::string& file) {
  Script script{file, {}};
  std::istringstream lines(text);
  std::string raw;
  for (int number = 1; std::getline(lines, raw); ++number) {
    ScriptLine line{number, {}};
    // Words become preference keys, paths and names that the dump writes as JSON.
    if (const auto bad = engine::FirstInvalidUtf8(raw))
      throw ScriptError(file, number,
                        "byte " + std::to_string(*bad + 1) + " of the line is not UTF-8 text");
    std::string word;
    // inWord is kept apart from word so that "" still yields an empty word. Quotes may also sit
    // inside a word: a"b c"d is the single word ab cd.
    bool inWord = false, quoted = false;
    for (char ch : raw) {
      if (quoted) {
        if (ch == '"')
          quoted = false;
        else
          word += ch;
      } else if (ch == '"') {
        quoted = inWord = true;
      } else if (ch == '#') {
        // Reached only outside quotes, and also in mid-word: a#b gives a.
        break;
      } else if (ch == ' ' || ch == '\t' || ch == '\r') {
        // '\r' counts as a blank, so CRLF files split alike.
        if (inWord) line.words.push_back(std::exchange(word, {}));
        inWord = false;
      } else {
        word += ch;
        inWord = true;
      }
    }
    if (quoted) throw ScriptError(file, number, "a quote opened on this line is not closed");
    if (inWord) line.words.push_back(word);
    if (!line.words.empty()) script.lines.push_back(std::move(line));
  }
  return script;
}

}  // namespace app
