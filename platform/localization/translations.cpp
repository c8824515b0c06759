/*
 * Turns a JSON translation table into lookup maps, refusing it whole at the first fault. ReadFile
 * parses the file and hands the data to FromJson, which moves the context's pointer along with its
 * checks so that an error names the place. Merge joins two tables, and the receiving one wins.
 */
#include "platform/localization/translations.h"

#include <algorithm>
#include <set>

#include "platform/engine/core/data_context.h"

namespace localization {

namespace {

using Context = engine::DataContext<TranslationError>;

/// A JSON pointer to `key` below `parent`, with '/' and '~' escaped as pointers require.
std::string PointerTo(const std::string& parent, const std::string& key) {
  // "a/b" below "/texts" gives "/texts/a~1b". The parent is parsed as a pointer, so it must
  // already be escaped, as a result of this function is.
  return (engine::Json::json_pointer(parent) / key).to_string();
}

}  // namespace

Translations Translations::FromJson(const engine::Json& data, const std::string& fileLabel) {
  Context ctx("localization", fileLabel);
  ctx.Expect(data.is_object(), "a translation table {\"languages\": [...], \"texts\": {...}}");
  for (const auto& [key, value] : data.items())
    if (key != "languages" && key != "texts")
      ctx.set_pointer(PointerTo("", key)), ctx.Fail("unknown key; a table has languages and texts");

  Translations result;
  ctx.set_pointer("/languages");
  // The contains test has to come first: indexing a const Json object with an absent key is
  // undefined.
  ctx.Expect(
      data.contains("languages") && data["languages"].is_array() && !data["languages"].empty(),
      "a non-empty array of language codes");
  // The set finds repeats here and checks the codes of each text below; languages_ keeps the
  // file's order, which a set would lose.
  std::set<std::string> codes;
  for (size_t i = 0; i < data["languages"].size(); ++i) {
    const engine::Json& code = data["languages"][i];
    ctx.set_pointer("/languages/" + std::to_string(i));
    ctx.Expect(code.is_string() && !code.get<std::string>().empty(), "a language code");
    if (!codes.insert(code.get<std::string>()).second) ctx.Fail("language code repeats");
    result.languages_.push_back(code.get<std::string>());
  }

  ctx.set_pointer("/texts");
  ctx.Expect(data.contains("texts") && data["texts"].is_object(),
             "an object of text keys, each {code: text}");
  for (const auto& [key, row] : data["texts"].items()) {
    const std::string rowAt = PointerTo("/texts", key);
    ctx.set_pointer(rowAt);
    if (key.empty()) ctx.Fail("a text key is non-empty");
    ctx.Expect(row.is_object(), "an object of texts by language code");
    // Makes the row even when it has no texts, so HasKey is true for such a key and a lookup
    // reports a missing text, not a missing key.
    auto& texts = result.texts_[key];
    for (const auto& [code, text] : row.items()) {
      ctx.set_pointer(PointerTo(rowAt, code));
      // Relies on the languages having been read first, whatever the order of the two in the file.
      if (!codes.count(code)) ctx.Fail("\"" + code + "\" is not among the table's languages");
      ctx.Expect(text.is_string(), "a string");
      texts[code] = text.get<std::string>();
    }
  }
  return result;
}

Translations Translations::ReadFile(const std::string& path, const std::string& fileLabel) {
  return FromJson(engine::ReadJsonFile(path, Context("localization", fileLabel)), fileLabel);
}

std::optional<std::string> Translations::Find(std::string_view key, std::string_view code) const {
  auto row = texts_.find(key);
  if (row == texts_.end()) return std::nullopt;
  // Unlike the outer map, the inner one has no transparent comparator, so it cannot be searched by
  // a string_view.
  auto text = row->second.find(std::string(code));
  if (text == row->second.end()) return std::nullopt;
  return text->second;
}

void Translations::Merge(const Translations& other) {
  for (const std::string& code : other.languages_)
    if (std::find(languages_.begin(), languages_.end(), code) == languages_.end())
      languages_.push_back(code);
  // Rows are kept or added whole: if menu.play is here with only "eng", an "es" text for it in the
  // other table is not taken.
  for (const auto& [key, texts] : other.texts_) texts_.emplace(key, texts);
}

}  // namespace localization
