// The interface language: what each creation decides from the system language and "idioma",
// and what SetLanguage applies and remembers.

#include "game/progression/set_languages.h"

#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "platform/engine/core/runtime.h"
#include "platform/localization/localization.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using engine::SystemLanguage;
using ::testing::HasSubstr;

// The position of a code is the index SetLanguage takes: 3 is "fr", 11 is "hi" and 12 is "ms". The
// picks and stored values in the table below rely on this order.
const char* const kCodes[] = {"eng", "pt-br", "es", "fr", "it", "rus", "jp", "gr", "thai",
                              "ido", "tr",    "hi", "ms", "ar", "af",  "ro", "pl", "uk"};
// Must stay in the same order as kCodes, because MenuScene pairs the two by index: entry 7,
// "spriteAlemanha", gets the sprite "flag_gr".
const char* const kFlagFields[] = {
    "spriteEnglish", "spritePortugues", "spriteEspanhol", "spriteFrances",    "spriteItaliano",
    "spriteRusso",   "spriteJapones",   "spriteAlemanha", "spriteThailandia", "spriteIndonesia",
    "spriteTurquia", "spriteIndia",     "spriteMalasia",  "spriteArabe",      "spriteAfricanes",
    "spriteRomenio", "spritePolonia",   "spriteUcrania"};

/// A menu with the language button (showing "unset" until a flag is applied), the chooser
/// panel, and a flag sprite "flag_<code>" in each flag field. `replace` edits the text.
std::string MenuScene(const std::string& from = "", const std::string& to = "") {
  // "unset" is a sprite of its own, so a button that no flag was applied to can be told from one
  // showing a language.
  std::string sprites = R"("unset")", flags;
  for (int i = 0; i < 18; ++i) {
    sprites += std::string(R"(, "flag_)") + kCodes[i] + "\"";
    flags += std::string(", \"") + kFlagFields[i] + R"(": "flag_)" + kCodes[i] + "\"";
  }
  std::string text = R"({"sprites": [)" + sprites + R"(], "objects": [
    {"name": "Languages", "components": [{"type": "SetLanguages", "bntLanguage": "Language",
      "painelEscolherIdioma": "Chooser")" +
                     flags + R"(}]},
    {"name": "Language", "components": [{"type": "Image", "sprite": "unset"},
      {"type": "Button", "image": "Language"}]},
    {"name": "Chooser", "active": false}]})";
  // The first occurrence is replaced. `from` has to match the text exactly, spaces included: if it
  // isn't found, replace() throws std::out_of_range, so a mistyped pattern can't leave the scene
  // silently unchanged.
  if (!from.empty()) text.replace(text.find(from), from.size(), to);
  return text;
}

/// What the player sees and the store holds at one point.
struct Seen {
  const char* code;
  const char* flag;  // the language button's sprite
  bool chooser;
  std::optional<int> idioma;  // nothing: the key is missing
  // The stored value alone can't show that the same number was written again. Applying a
  // remembered 12 at two creations leaves 12 both times, but the count goes from 1 to 2.
  int idiomaWrites;           // since the run began
};

struct LanguageCase {
  const char* name;
  SystemLanguage system;
  std::optional<int> stored;  // "idioma" before the run
  Seen atCreation;
  std::vector<int> picks;  // SetLanguage calls after the creation
  Seen afterPicks;
  Seen atNextCreation;  // the menu loaded again
};

// GoogleTest finds this function by argument lookup and prints the name of a case instead of its
// raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << c.name;
}

class Creation : public ::testing::TestWithParam<LanguageCase> {
 protected:
  Creation() : game({{"Menu", MenuScene()}}) {
    // Counts writes by looking for the preference line in the engine's trace. The value the test
    // itself puts in the store before the start is not counted: the Spanish case begins with 12
    // stored and expects 0 writes.
    game.engine().SetTraceListener([this](const std::string& line) {
      idiomaWrites += line.find("prefs: \"idioma\"") != std::string::npos;
    });
  }
  void ExpectSeen(const Seen& seen, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(localization::CurrentLanguage(), seen.code);
    EXPECT_EQ(game.Get<engine::Image>("Language").sprite->name(), seen.flag);
    EXPECT_EQ(game.Find("Chooser").activeSelf(), seen.chooser);
    // Turns an absent key into nullopt, so that it differs from any stored number, 0 included.
    EXPECT_EQ(game.prefs().HasKey("idioma") ? std::optional<int>(game.prefs().GetInt("idioma", 0))
                                            : std::nullopt,
              seen.idioma);
    EXPECT_EQ(idiomaWrites, seen.idiomaWrites);
  }
  Game game;
  int idiomaWrites = 0;
};

// Takes three snapshots of a run: after the first creation, after the picks and after the menu is
// loaded again. The write count runs on through all three.
TEST_P(Creation, DecidesFromTheSystemLanguageThenTheRememberedPick) {
  const LanguageCase& c = GetParam();
  // The stored value and the system language have to be in place before Start, because the
  // component decides in Awake, while the scene is being created.
  if (c.stored) game.prefs().SetInt("idioma", *c.stored);
  game.engine().app().SetSystemLanguage(c.system);
  game.Start("Menu");
  ExpectSeen(c.atCreation, "at the creation");
  for (int index : c.picks) game.Get<game::SetLanguages>("Languages").SetLanguage(index);
  ExpectSeen(c.afterPicks, "after the picks");
  // The language button and the chooser are created afresh by this load, while the current
  // language and the store carry over. In the French case the code therefore stays "fr" although
  // the new button shows "unset" and the chooser is open again.
  engine::Scenes::Load("Menu");
  game.Frames(1);
  ExpectSeen(c.atNextCreation, "at the next creation");
  EXPECT_EQ(game.LogCount("error:"), 0);
}

// With an unknown system language, a missing "idioma" opens the chooser and a stored one is
// applied. For Hindi, the pick writes 11 but leaves the chooser open; the next creation finds 11,
// applies it with the chooser closed and writes it again, making 2 writes. A stored 40 counts as
// remembered, so the chooser stays closed, but it matches no language and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Languages, Creation,
    ::testing::Values(
        // A supported system language wins at every creation; "idioma" is left alone.
        LanguageCase{"SpanishWhateverIdiomaHolds",
                     SystemLanguage::Spanish,
                     12,
                     {"es", "flag_es", false, 12, 0},
                     {},
                     {"es", "flag_es", false, 12, 0},
                     {"es", "flag_es", false, 12, 0}},
        LanguageCase{"GermanGivesGr",
                     SystemLanguage::German,
                     std::nullopt,
                     {"gr", "flag_gr", false, std::nullopt, 0},
                     {},
                     {"gr", "flag_gr", false, std::nullopt, 0},
                     {"gr", "flag_gr", false, std::nullopt, 0}},
        // Korean is a language the engine cannot name.
        LanguageCase{"KoreanWithNothingRememberedOpensTheChooser",
                     SystemLanguage::Unknown,
                     std::nullopt,
                     {"eng", "unset", true, std::nullopt, 0},
                     {},
                     {"eng", "unset", true, std::nullopt, 0},
                     {"eng", "unset", true, std::nullopt, 0}},
        LanguageCase{"KoreanWith12AppliesMalayAndStoresItAgain",
                     SystemLanguage::Unknown,
                     12,
                     {"ms", "flag_ms", false, 12, 1},
                     {},
                     {"ms", "flag_ms", false, 12, 1},
                     {"ms", "flag_ms", false, 12, 2}},
        LanguageCase{"FrenchIsNotRememberedSoTheChooserOpensAgain",
                     SystemLanguage::Unknown,
                     std::nullopt,
                     {"eng", "unset", true, std::nullopt, 0},
                     {3},
                     {"fr", "flag_fr", true, std::nullopt, 0},
                     {"fr", "unset", true, std::nullopt, 0}},
        LanguageCase{"HindiIsRememberedAndAppliedAtOnceNextTime",
                     SystemLanguage::Unknown,
                     std::nullopt,
                     {"eng", "unset", true, std::nullopt, 0},
                     {11},
                     {"hi", "flag_hi", true, 11, 1},
                     {"hi", "flag_hi", false, 11, 2}},
        LanguageCase{"SpanishComesBackAfterHindiWasApplied",
                     SystemLanguage::Spanish,
                     std::nullopt,
                     {"es", "flag_es", false, std::nullopt, 0},
                     {11},
                     {"hi", "flag_hi", false, 11, 1},
                     {"es", "flag_es", false, 11, 1}},
        LanguageCase{"IndexesOutside0To17ChangeNothing",
                     SystemLanguage::Unknown,
                     std::nullopt,
                     {"eng", "unset", true, std::nullopt, 0},
                     {18, -1},
                     {"eng", "unset", true, std::nullopt, 0},
                     {"eng", "unset", true, std::nullopt, 0}},
        LanguageCase{"EnglishStoresNothingAndALaterPickKeepsMalay",
                     SystemLanguage::Unknown,
                     12,
                     {"ms", "flag_ms", false, 12, 1},
                     {0},
                     {"eng", "flag_eng", false, 12, 1},
                     {"ms", "flag_ms", false, 12, 2}},
        LanguageCase{"ARememberedValueOutsideTheTableSetsNothingAndOpensNoChooser",
                     SystemLanguage::Unknown,
                     40,
                     {"eng", "unset", false, 40, 0},
                     {},
                     {"eng", "unset", false, 40, 0},
                     {"eng", "unset", false, 40, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetLanguage, EveryIndexSetsItsCodeAndFlag) {
  Game game({{"Menu", MenuScene()}});
  // A supported system language keeps the creation on the path that applies a flag directly,
  // without the chooser.
  game.engine().app().SetSystemLanguage(SystemLanguage::English);
  game.Start("Menu");
  // All 18 indexes are applied to the same button in turn, so each call has to replace the code
  // and flag left by the one before.
  for (int index = 0; index < 18; ++index) {
    game.Get<game::SetLanguages>("Languages").SetLanguage(index);
    EXPECT_EQ(localization::CurrentLanguage(), kCodes[index]);
    EXPECT_EQ(game.Get<engine::Image>("Language").sprite->name(),
              std::string("flag_") + kCodes[index]);
  }
}

// SetLanguage works in the order code, flag, store. With no button the flag step throws, so the
// code is already changed while the store is untouched.
TEST(SetLanguage, WithoutTheLanguageButtonStopsAfterTheCodeIsSet) {
  Game game({{"Menu", MenuScene(R"("bntLanguage": "Language")", R"("bntLanguage": null)")}});
  game.engine().app().SetSystemLanguage(SystemLanguage::Russian);
  game.Start("Menu");
  EXPECT_EQ(localization::CurrentLanguage(), "rus");
  // In Awake the engine catches the exception and logs it with the component and object. The
  // direct call below has no engine around it, so the same error reaches the test.
  EXPECT_EQ(game.LogCount("NullReferenceError in SetLanguages.Awake [Languages]"), 1);
  // Index 11 is one that is stored when all goes well, as the Hindi case shows, so the absent key
  // below is due to the exception and not to the choice of language.
  EXPECT_THROW(game.Get<game::SetLanguages>("Languages").SetLanguage(11),
               engine::NullReferenceError);
  EXPECT_EQ(localization::CurrentLanguage(), "hi");
  EXPECT_FALSE(game.prefs().HasKey("idioma"));  // the store write comes after the flag
  // The button's object is still in the scene; it is the component's reference to it that is null.
  // Its image therefore keeps the sprite it was created with.
  EXPECT_EQ(game.Get<engine::Image>("Language").sprite->name(), "unset");
}

TEST(SetLanguage, WithoutTheChooserTheCreationEndsWithANullReference) {
  Game game({{"Menu", MenuScene(R"("painelEscolherIdioma": "Chooser")",
                                R"("painelEscolherIdioma": null)")}});
  // An unknown system language and an empty store lead to the branch that opens the chooser, the
  // one place in this creation where the null field matters.
  game.engine().app().SetSystemLanguage(SystemLanguage::Unknown);
  game.Start("Menu");
  EXPECT_EQ(game.LogCount("NullReferenceError in SetLanguages.Awake [Languages]"), 1);
  // The "Chooser" object itself exists but is no longer referenced, so it stays inactive as the
  // scene declares it.
  EXPECT_FALSE(game.Find("Chooser").activeSelf());
}

}  // namespace
}  // namespace gametest
