// Shaped text for the interface languages: joined right-to-left Arabic with its numbers in
// order, Devanagari matras and conjuncts, Thai marks, Japanese and Cyrillic, each from
// the fallback font that has it, in one golden sheet that a person has checked.

#include "platform/render/text_shaper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "tests/render/golden.h"

namespace {

/// "Play", "Settings" and a level number in each of the 18 interface languages.
const char* const kSamples[] = {
    "Play  Settings  Level 12",            // English
    "Jogar  Configurações  Nível 12",      // Portuguese (Brazil)
    "Jugar  Configuración  Nivel 12",      // Spanish
    "Jouer  Paramètres  Niveau 12",        // French
    "Gioca  Impostazioni  Livello 12",     // Italian
    "Играть  Настройки  Уровень 12",       // Russian
    "プレイ  設定  レベル 12",             // Japanese
    "Spielen  Einstellungen  Stufe 12 ß",  // German
    "เล่น  การตั้งค่า  ด่าน 12",                // Thai
    "Main  Pengaturan  Level 12",          // Indonesian
    "Oyna  Ayarlar  Bölüm 12 ğış",         // Turkish
    "खेलें  सेटिंग्स  स्तर 12",                   // Hindi
    "Main  Tetapan  Tahap 12",             // Malay
    "العب  الإعدادات  المستوى 12",         // Arabic
    "Speel  Instellings  Vlak 12",         // Afrikaans
    "Joacă  Setări  Nivelul 12",           // Romanian
    "Graj  Ustawienia  Poziom 12 łąż",     // Polish
    "Грати  Налаштування  Рівень 12 їґє",  // Ukrainian
};

TEST(TextShaper, EveryInterfaceLanguageRendersAsTheGoldenSheetShows) {
  render::TextShaper shaper;
  constexpr int kLine = 40, kWidth = 720;
  render::RgbaImage sheet{kWidth, kLine * 18, {}};
  sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
  for (int n = 0; n < 18; ++n) {
    const render::RgbaImage line = shaper.Render(kSamples[n], 26);
    ASSERT_GT(line.width, 100) << kSamples[n];
    ASSERT_LE(line.width, kWidth) << kSamples[n];
    for (int y = 0; y < std::min(line.height, kLine); ++y)
      std::memcpy(&sheet.pixels[(static_cast<size_t>(n * kLine + y) * kWidth + 4) * 4],
                  &line.pixels[static_cast<size_t>(y) * line.width * 4],
                  static_cast<size_t>(std::min(line.width, kWidth - 4)) * 4);
  }
  // White text on black, opaque, so the golden file is easy to look at.
  for (size_t i = 0; i < sheet.pixels.size(); i += 4) {
    const std::uint8_t a = sheet.pixels[i + 3];
    sheet.pixels[i] = sheet.pixels[i + 1] = sheet.pixels[i + 2] = a;
    sheet.pixels[i + 3] = 255;
  }
  EXPECT_EQ(render_test::CompareWithGolden(sheet, "text_languages"), "");
}

TEST(TextShaper, AnEmptyTextIsAnEmptyImage) {
  render::TextShaper shaper;
  EXPECT_EQ(shaper.Render("", 24).width, 0);
  EXPECT_EQ(shaper.Render("\n", 24).width, 0);
}

TEST(TextShaper, MalformedUtf8BecomesReplacementCharacters) {
  EXPECT_EQ(render::DecodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD}));
  EXPECT_EQ(render::DecodeUtf8("\xFF"
                               "b"),
            (std::u32string{0xFFFD, U'b'}));
  EXPECT_EQ(render::EncodeUtf8(render::DecodeUtf8("Ґанок メニュー")), "Ґанок メニュー");
}

}  // namespace
