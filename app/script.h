#pragma once
// Run scripts: one command a line, '#' starts a comment, words separated by blanks and
// optionally double-quoted ("Canvas/Level 1").

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

/// A fault in a script: where it is and what is wrong. The runner exits with status 2.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(const std::string& file, int line, const std::string& what)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + what) {}
};

struct ScriptLine {
  int number = 0;
  std::vector<std::string> words;
};

struct Script {
  std::string file;
  std::vector<ScriptLine> lines;  // blank and comment-only lines left out

  /// Reads and splits a script; throws ScriptError for an unreadable file or an open quote.
  static Script Read(const std::filesystem::path& file);
  /// Splits script text; `file` names it in errors.
  static Script Parse(const std::string& text, const std::string& file);
};

}  // namespace app
