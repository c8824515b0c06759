#pragma once
// The localization package: the translated texts of the content folder and the current language,
// one for the whole run of the game. Main loop only.
//
// Translation resources are JSON files of the content folder, looked up by name: the resource
// "Localization" is content/Localization.json (translations.h gives the form). Before anything
// sets a language the current one is "eng", the package's default; it stays what was set last
// across every change of scene.
//
// What a player sees when data is missing, each reported once a run in the engine log:
//   - no resource file: every key shows as its own text;
//   - a key the loaded texts lack: the key itself;
//   - a key without a text in the current language: its text in the default language ("eng"),
//     or the key when that is missing too;
//   - a resource that is there but malformed: an error naming the file and the place; none of
//     its texts are loaded and those loaded before stay.

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/core/ref.h"
#include "platform/localization/translations.h"

namespace localization {

/// The language shown before the game sets one, and where a missing translation falls back to.
inline constexpr std::string_view kDefaultLanguage = "eng";
/// The resource the package's own components read: content/Localization.json.
inline constexpr std::string_view kDefaultResource = "Localization";

class LocalizedText;

class Localization {
 public:
  /// The process's package.
  static Localization& Get();

  /// Forgets every text, report and follower, reads resources from `contentDir` from now on,
  /// and makes the default language current. The host calls it at the start of each run.
  void Reset(std::string contentDir);

  /// Loads the resource `name` (letters, digits, '_' and '-'). A resource already asked for in
  /// this run is not read again: a later load leaves the loaded texts in place.
  void Load(std::string_view name);

  /// Makes `code` current; every live localized text shows its text in it at once.
  void SetLanguage(std::string_view code);
  const std::string& language() const { return language_; }

  /// The text of `key` in the current language, or what stands in for it (see above).
  std::string Text(std::string_view key);

  /// `text` follows every later change of language, while it lives.
  void Follow(LocalizedText& text);

  const Translations& translations() const { return translations_; }

 private:
  /// Writes `line` to the engine log the first time `subject` is reported in this run.
  void ReportOnce(const std::string& subject, const std::string& line);

  std::string contentDir_;
  std::string language_{kDefaultLanguage};
  Translations translations_;
  /// Resources asked for in this run, whatever came of it; each is read at most once.
  std::set<std::string, std::less<>> asked_;
  /// Whether any resource was found; until one is, keys show as themselves without a report.
  bool anyResource_ = false;
  std::set<std::string> reported_;
  std::vector<engine::Ref<LocalizedText>> followers_;
};

/// What game code calls: load a resource, set the current language by code.
inline void Load(std::string_view resource) {
  Localization::Get().Load(resource);
}
inline void SetLanguage(std::string_view code) {
  Localization::Get().SetLanguage(code);
}
inline const std::string& CurrentLanguage() {
  return Localization::Get().language();
}

}  // namespace localization
