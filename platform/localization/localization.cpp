/*
 * Keeps the process's one translation table and current language and answers text lookups from
 * them. Load merges a resource file into the table, Text reads it with fallbacks, and SetLanguage
 * refreshes each live follower, which calls back into Text. Reset drops all of this state, so it
 * has to come before a run's first Load. Bad resources and missing texts go to the engine log
 * instead of the caller.
 */
#include "platform/localization/localization.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/core/internal/engine.h"
#include "platform/localization/localized_text.h"

namespace localization {

namespace {

// Without dots and slashes a name such as "../x" cannot lead out of the content folder. The
// explicit ranges also keep the check independent of the locale.
bool IsResourceName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

void WriteLog(const std::string& line) {
  engine::Engine::Current().log().Write(line);
}

}  // namespace

Localization& Localization::Get() {
  static Localization package;
  return package;
}

void Localization::Reset(std::string contentDir) {
  *this = Localization();
  // Set after the assignment above, which would otherwise wipe it.
  contentDir_ = std::move(contentDir);
}

void Localization::Load(std::string_view name) {
  // The name is recorded before it is checked, so a bad or missing one is also logged once and not
  // tried again until Reset.
  if (!asked_.insert(std::string(name)).second) return;
  if (!IsResourceName(name)) {
    WriteLog("localization: \"" + std::string(name) +
             "\" is not a resource name (letters, digits, '_' and '-'); nothing loaded");
    return;
  }
  // A name is only ever turned into this one file of the content folder.
  const std::string label = std::string(name) + ".json";
  const std::filesystem::path file = std::filesystem::path(contentDir_) / label;
  std::error_code ec;
  // An empty folder would make the path relative to the working directory. With the error_code, a
  // failed file query gives false instead of throwing.
  if (contentDir_.empty() || !std::filesystem::is_regular_file(file, ec)) {
    WriteLog("localization: no resource \"" + std::string(name) + "\" (" + label +
             ") in the content folder; every text shows its key");
    return;
  }
  try {
    // The whole file is parsed and checked before Merge runs, so a malformed one throws with the
    // table and the flag untouched.
    translations_.Merge(Translations::ReadFile(file.string(), label));
    anyResource_ = true;
  } catch (const TranslationError& e) {
    WriteLog(std::string(e.what()) + "; none of its texts are loaded");
  }
}

void Localization::SetLanguage(std::string_view code) {
  language_ = std::string(code);
  engine::Engine::Current().Trace("localization: language \"" + language_ + "\"");
  // Copied first: a text that refreshes may not change the list, but nothing it calls must
  // invalidate the walk either.
  std::erase_if(followers_, [](const engine::Ref<LocalizedText>& t) { return !t; });
  const auto followers = followers_;
  // Each text is tested again, as it may have gone since the list was pruned.
  for (const auto& text : followers)
    if (text) text->Refresh();
}

std::string Localization::Text(std::string_view key) {
  if (!anyResource_) return std::string(key);
  const std::string k(key);
  if (!translations_.HasKey(key)) {
    // The subject leaves out the language, so a missing key is reported once in all; a missing
    // text, below, is reported once for each language.
    ReportOnce("key\n" + k, "localization: no key \"" + k + "\" in the translations (asked in \"" +
                                language_ + "\"); showing the key");
    return k;
  }
  if (auto text = translations_.Find(key, language_)) return *text;
  // If the default language is already current, this repeats the failed lookup and the key is
  // shown.
  auto fallback = translations_.Find(key, kDefaultLanguage);
  ReportOnce("text\n" + k + "\n" + language_,
             "localization: key \"" + k + "\" has no \"" + language_ + "\" text; showing " +
                 (fallback ? "its \"" + std::string(kDefaultLanguage) + "\" text" : "the key"));
  return fallback ? *fallback : k;
}

void Localization::Follow(LocalizedText& text) {
  // Pruning here as well keeps dead texts from piling up when the language never changes.
  std::erase_if(followers_, [](const engine::Ref<LocalizedText>& t) { return !t; });
  followers_.emplace_back(&text);
}

void Localization::ReportOnce(const std::string& subject, const std::string& line) {
  if (reported_.insert(subject).second) WriteLog(line);
}

}  // namespace localization
