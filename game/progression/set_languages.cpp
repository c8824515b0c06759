/*
 * Chooses and applies the interface language from one table, whose row index is also the number
 * that SetLanguage takes and the preference store keeps. OnCreate loads the translations first,
 * then tries the system language, the stored index and finally the chooser panel. Both automatic
 * routes end in SetLanguage.
 */
#include "game/progression/set_languages.h"

#include <array>
#include <optional>
#include <string_view>

#include "platform/engine/core/application.h"
#include "platform/engine/core/runtime.h"
#include "platform/localization/localization.h"

namespace game {

namespace {

/// One language of the chooser, in index order.
struct Language {
  std::string_view code;
  engine::Ref<engine::Sprite> SetLanguages::*flag;
  /// The system language that applies it at creation; none for Hindi and Malay.
  std::optional<engine::SystemLanguage> systemLanguage;
};

using engine::SystemLanguage;
// Row order matters: SetLanguage tests 11 and 12 by number and "idioma" holds a row index, so a
// new row inserted before them would shift their meaning.
const std::array<Language, 18> kLanguages{{
    {"eng", &SetLanguages::spriteEnglish, SystemLanguage::English},
    {"pt-br", &SetLanguages::spritePortugues, SystemLanguage::Portuguese},
    {"es", &SetLanguages::spriteEspanhol, SystemLanguage::Spanish},
    {"fr", &SetLanguages::spriteFrances, SystemLanguage::French},
    {"it", &SetLanguages::spriteItaliano, SystemLanguage::Italian},
    {"rus", &SetLanguages::spriteRusso, SystemLanguage::Russian},
    {"jp", &SetLanguages::spriteJapones, SystemLanguage::Japanese},
    {"gr", &SetLanguages::spriteAlemanha, SystemLanguage::German},
    {"thai", &SetLanguages::spriteThailandia, SystemLanguage::Thai},
    {"ido", &SetLanguages::spriteIndonesia, SystemLanguage::Indonesian},
    {"tr", &SetLanguages::spriteTurquia, SystemLanguage::Turkish},
    {"hi", &SetLanguages::spriteIndia, std::nullopt},
    {"ms", &SetLanguages::spriteMalasia, std::nullopt},
    {"ar", &SetLanguages::spriteArabe, SystemLanguage::Arabic},
    {"af", &SetLanguages::spriteAfricanes, SystemLanguage::Afrikaans},
    {"ro", &SetLanguages::spriteRomenio, SystemLanguage::Romanian},
    {"pl", &SetLanguages::spritePolonia, SystemLanguage::Polish},
    {"uk", &SetLanguages::spriteUcrania, SystemLanguage::Ukrainian},
}};

}  // namespace

void SetLanguages::OnCreate() {
  localization::Load("Localization");
  const SystemLanguage system = engine::App().systemLanguage();
  for (int index = 0; index < static_cast<int>(kLanguages.size()); ++index) {
    // An empty optional never equals a system language, so Hindi and Malay cannot match here.
    if (kLanguages[index].systemLanguage == system) {
      SetLanguage(index);
      return;
    }
  }
  const int idioma = engine::Prefs::GetInt("idioma", 0);
  // Zero means that nothing is stored. It cannot be confused with English, row 0, because
  // SetLanguage stores only 11 or 12.
  if (idioma == 0)
    painelEscolherIdioma->SetActive(true);
  else
    SetLanguage(idioma);
}

void SetLanguages::SetLanguage(int index) {
  if (index < 0 || index > 17) return;
  const Language& language = kLanguages[index];
  localization::SetLanguage(language.code);
  // The row holds a pointer to member, so the sprite is read from this component's own fields.
  bntLanguage->image->sprite = this->*language.flag;
  if (index == 11 || index == 12) engine::Prefs::SetInt("idioma", index);
}

}  // namespace game
