/*
 * Translates between language values, their English names and locale codes through one table,
 * scanned from the top. The environment lookup picks one variable and passes its value to the
 * locale lookup, which keeps just the language code. Whatever has no row comes out as Unknown.
 */
#include "platform/engine/core/application.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

struct LanguageRow {
  SystemLanguage language;
  const char* name;
  const char* localePrefix;  // ISO 639-1 code of POSIX locales
};

// Unknown has no row, so SystemLanguageName reaches its fallback for it. A new enum value needs a
// row here before any lookup can find it.
constexpr std::array kLanguages{
    LanguageRow{SystemLanguage::Afrikaans, "Afrikaans", "af"},
    LanguageRow{SystemLanguage::Arabic, "Arabic", "ar"},
    LanguageRow{SystemLanguage::English, "English", "en"},
    LanguageRow{SystemLanguage::French, "French", "fr"},
    LanguageRow{SystemLanguage::German, "German", "de"},
    LanguageRow{SystemLanguage::Indonesian, "Indonesian", "id"},
    LanguageRow{SystemLanguage::Italian, "Italian", "it"},
    LanguageRow{SystemLanguage::Japanese, "Japanese", "ja"},
    LanguageRow{SystemLanguage::Polish, "Polish", "pl"},
    LanguageRow{SystemLanguage::Portuguese, "Portuguese", "pt"},
    LanguageRow{SystemLanguage::Romanian, "Romanian", "ro"},
    LanguageRow{SystemLanguage::Russian, "Russian", "ru"},
    LanguageRow{SystemLanguage::Spanish, "Spanish", "es"},
    LanguageRow{SystemLanguage::Thai, "Thai", "th"},
    LanguageRow{SystemLanguage::Turkish, "Turkish", "tr"},
    LanguageRow{SystemLanguage::Ukrainian, "Ukrainian", "uk"},
};

}  // namespace

SystemLanguage SystemLanguageFromName(std::string_view name) {
  for (const auto& row : kLanguages)
    if (name == row.name) return row.language;
  return SystemLanguage::Unknown;
}

const char* SystemLanguageName(SystemLanguage language) {
  for (const auto& row : kLanguages)
    if (row.language == language) return row.name;
  return "Unknown";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // Cuts off territory, codeset and modifier: "pt_BR.UTF-8" gives "pt". With no separator
  // find_first_of returns npos and the whole text is kept, so "de" stays "de".
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  for (const auto& row : kLanguages)
    if (code == row.localePrefix) return row.language;
  return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguageFromEnvironment() {
  // The first variable that is set and not empty decides, even when its language is unknown:
  // LC_ALL=C with LANG=es_ES gives Unknown, not Spanish.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value)
      return SystemLanguageFromLocale(value);
  return SystemLanguage::Unknown;
}

}  // namespace engine
