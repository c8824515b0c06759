#include "app/script.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace app {

Script Script::Read(const std::filesystem::path& file) {
  std::error_code ec;
  // A folder opens as a stream on Linux and reads as empty: refuse it rather than run nothing.
  if (std::filesystem::is_directory(file, ec))
    throw ScriptError(file.string(), 0, "is a folder, not a script");
  std::ifstream in(file);
  if (!in) throw ScriptError(file.string(), 0, "cannot read the script");
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

Script Script::Parse(const std::string& text, const std::string& file) {
  Script script{file, {}};
  std::istringstream lines(text);
  std::string raw;
  for (int number = 1; std::getline(lines, raw); ++number) {
    ScriptLine line{number, {}};
    std::string word;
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
        break;
      } else if (ch == ' ' || ch == '\t' || ch == '\r') {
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
