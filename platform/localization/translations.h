#pragma once
// A translation resource as data: a row per text key, a column per language code.
//
// The file is JSON, one object a key and one line a language, so a translator edits one text
// on one line and a diff shows just that line:
//
//   {"languages": ["eng", "es", ...],
//    "texts": {"menu.play": {"eng": "Play", "es": "Jugar", ...}, ...}}
//
// `languages` declares the columns: every text's codes must be among them, so a misspelt code
// is an error rather than a text nobody sees. A key may lack a language (it then shows the
// default language's text, see localization.h).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/errors.h"
#include "platform/engine/core/json.h"

namespace localization {

/// A resource that is there but cannot be read as translations. The message names the file,
/// the JSON pointer and what was expected:
/// `localization: [Localization.json] /texts/menu.play/jp: expected a string`.
class TranslationError : public engine::EngineError {
 public:
  using engine::EngineError::EngineError;
  const char* kind() const noexcept override { return "TranslationError"; }
};

class Translations {
 public:
  /// Checks every value of `data` before it keeps any; throws TranslationError naming
  /// `fileLabel` and the JSON pointer of the first fault.
  static Translations FromJson(const engine::Json& data, const std::string& fileLabel);
  /// Reads and checks a file; throws TranslationError (unreadable, bad JSON with its byte, or
  /// a fault as FromJson names it).
  static Translations ReadFile(const std::string& path, const std::string& fileLabel);

  /// The declared language codes, in file order.
  const std::vector<std::string>& languages() const { return languages_; }
  /// Every key with its texts by code.
  const std::map<std::string, std::map<std::string, std::string>, std::less<>>& texts() const {
    return texts_;
  }
  bool HasKey(std::string_view key) const { return texts_.find(key) != texts_.end(); }
  /// The text of `key` in `code`, or nothing when the key or that language's text is missing.
  std::optional<std::string> Find(std::string_view key, std::string_view code) const;

  /// Adds the keys of `other` that this one lacks; the texts already here stay as they are.
  void Merge(const Translations& other);

 private:
  std::vector<std::string> languages_;
  std::map<std::string, std::map<std::string, std::string>, std::less<>> texts_;
};

}  // namespace localization
