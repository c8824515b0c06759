// The localization package: the resource's form and its errors, the current language, localized
// texts following it at once, and what shows (and is logged) when texts are missing.

#include "platform/localization/localization.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/core/runtime.h"
#include "platform/localization/localization_components.h"
#include "platform/localization/localized_text.h"
#include "tests/engine/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using localization::Localization;
using localization::TranslationError;
using localization::Translations;
using ::testing::HasSubstr;

// The gaps are deliberate: "retry" has no "jp" text but has the default "eng" one, while "only.es"
// has neither. They lead to the two different fallbacks, the default text and the key itself.
constexpr const char* kTable = R"({
  "languages": ["eng", "es", "jp"],
  "texts": {
    "play": {"eng": "Play", "es": "Jugar", "jp": "プレイ"},
    "retry": {"eng": "Retry", "es": "Reintentar"},
    "only.es": {"es": "Solo"}
  }})";

struct BadTable {
  const char* json;
  const char* error;  // what the message must hold: the place and what was expected
};

class TableErrors : public ::testing::TestWithParam<BadTable> {};

// The rows are well-formed JSON, so parse() succeeds and the error has to come from FromJson's own
// checks on the form of the table.
TEST_P(TableErrors, NameTheFileThePointerAndWhatWasExpected) {
  try {
    Translations::FromJson(engine::Json::parse(GetParam().json), "Localization.json");
    // Reached when no exception was thrown. Without it, a table that is wrongly accepted would let
    // the test pass with nothing checked.
    FAIL() << "accepted";
  } catch (const TranslationError& e) {
    EXPECT_THAT(e.what(),
                HasSubstr(std::string("localization: [Localization.json] ") + GetParam().error));
  }
}

// Places are written as JSON Pointers: array positions count from 0, so the second language is
// "/languages/1", and a slash inside a key becomes "~1", so the key "a/b" gives "/texts/a~1b/eng".
// An empty key leaves "/texts/" with nothing after the slash.
INSTANTIATE_TEST_SUITE_P(
    Tables, TableErrors,
    ::testing::Values(
        BadTable{R"([])", "/: expected a translation table"},
        BadTable{R"({"languages": ["eng"], "texts": {}, "notes": 1})", "/notes: unknown key"},
        BadTable{R"({"texts": {}})", "/languages: expected a non-empty array"},
        BadTable{R"({"languages": [], "texts": {}})", "/languages: expected a non-empty array"},
        BadTable{R"({"languages": ["eng", 7], "texts": {}})",
                 "/languages/1: expected a language code"},
        BadTable{R"({"languages": ["eng", "eng"], "texts": {}})",
                 "/languages/1: language code repeats"},
        BadTable{R"({"languages": ["eng"], "texts": []})", "/texts: expected an object"},
        BadTable{R"({"languages": ["eng"], "texts": {"a": "Play"}})",
                 "/texts/a: expected an object of texts"},
        BadTable{R"({"languages": ["eng"], "texts": {"": {}}})", "/texts/: a text key is"},
        BadTable{R"({"languages": ["eng", "jp"], "texts": {"a": {"ja": "x"}}})",
                 "/texts/a/ja: \"ja\" is not among the table's languages"},
        BadTable{R"({"languages": ["eng"], "texts": {"a/b": {"eng": 3}}})",
                 "/texts/a~1b/eng: expected a string"}));

/// A content folder of its own, and an engine whose scene holds localized texts.
class Package : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together give each test its own folder, so tests running at
    // the same time don't overwrite each other's Localization.json.
    dir_ = fs::temp_directory_path() /
           ("finishline-l10n-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The scenes below name the type "LocalizedText", so it has to be in the registry before one
    // of them is created.
    localization::RegisterLocalizationComponents(engine::ComponentRegistry::Global());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The temporary stream is closed at the end of the statement, so the text is on disk before
  // anything loads it. Opening it again truncates the file, which lets a test replace one table
  // with another.
  void WriteTable(const std::string& text) { std::ofstream(dir_ / "Localization.json") << text; }
  /// Starts a scene with a localized text per key of `keys` (objects "T0", "T1", ...), the
  /// last one under an inactive "Hidden".
  void Start(const std::vector<std::string>& keys) {
    std::string objects;
    for (size_t i = 0; i < keys.size(); ++i) {
      // The key is put into the JSON as it is, so keys passed to Start must not contain quotes or
      // backslashes.
      const std::string object =
          R"({"name": "T)" + std::to_string(i) +
          R"(", "components": [{"type": "Text"}, {"type": "LocalizedText", "key": ")" + keys[i] +
          R"("}]})";
      // The last object is wrapped and gets no comma after it, which keeps the array valid. With
      // three keys the paths are "T0", "T1" and "Hidden/T2"; with a single key, "T0" itself would
      // be under "Hidden".
      if (i + 1 == keys.size())
        objects += R"({"name": "Hidden", "active": false, "children": [)" + object + "]}";
      else
        objects += object + ",";
    }
    const std::string scene = R"({"objects": [)" + objects + "]}";
    // Both scene names get the same content, so a test can load "Other" and find a new set of
    // objects under the same paths.
    f_ = std::make_unique<enginetest::Fixture>(
        std::initializer_list<std::pair<std::string, std::string>>{{"S", scene}, {"Other", scene}});
    // Localization is shared by the whole process. The reset drops the language and texts of the
    // test before and points it to this test's folder; it has to come before Start, because the
    // texts are looked up as the scene is created.
    Localization::Get().Reset(dir_.string());
    (*f_)->Start("S");
  }
  std::string Shown(const std::string& path) {
    return f_->Find(path).GetComponent<engine::Text>()->text;
  }
  std::vector<std::string> Log() { return (*f_)->log().Lines(); }

  fs::path dir_;
  std::unique_ptr<enginetest::Fixture> f_;
};

TEST_F(Package, TextsShowTheDefaultLanguageUntilOneIsSetThenFollowEachChangeAtOnce) {
  WriteTable(kTable);
  Start({"play", "retry", "play"});
  EXPECT_EQ(localization::CurrentLanguage(), "eng");
  EXPECT_EQ(Shown("T0"), "Play");
  EXPECT_EQ(Shown("T1"), "Retry");

  localization::SetLanguage("jp");  // no frame in between: the texts change in the same call
  EXPECT_EQ(Shown("T0"), "プレイ");
  localization::SetLanguage("es");
  EXPECT_EQ(Shown("T0"), "Jugar");
  EXPECT_EQ(Shown("T1"), "Reintentar");
  // A text created later, on an object activated later, shows the language of that moment.
  f_->Find("Hidden").SetActive(true);
  // T2 was inactive during both language changes. It is created on activation and takes "es"
  // directly, without having shown "eng" or "jp".
  EXPECT_EQ(Shown("Hidden/T2"), "Jugar");
  // Of the lookups so far, "retry" in "jp" is the one without a text, so a single line is
  // expected.
  EXPECT_THAT(Log(), ::testing::ElementsAre(HasSubstr("\"retry\" has no \"jp\" text")));

  // The language outlives the scene; the new scene's texts show it from their creation.
  engine::Scenes::Load("Other");
  // The load takes effect in the next frame; until then the old scene would still be the active
  // one.
  f_->Frames(1);
  EXPECT_EQ((*f_)->activeScene()->name(), "Other");
  EXPECT_EQ(localization::CurrentLanguage(), "es");
  EXPECT_EQ(Shown("T1"), "Reintentar");
}

// The three keys cover the three outcomes: a text in the default language, a key unknown to the
// table, and a known key with neither the current nor the default text.
TEST_F(Package, AMissingTranslationShowsTheDefaultTextAndAMissingKeyItselfEachReportedOnce) {
  WriteTable(kTable);
  Start({"retry", "no.such.key", "only.es"});
  localization::SetLanguage("jp");
  EXPECT_EQ(Shown("T0"), "Retry");
  EXPECT_EQ(Shown("T1"), "no.such.key");
  // Going to "es" and back asks for "retry" in "jp" a second time. The log below still holds one
  // line for it, so reports are not repeated.
  localization::SetLanguage("es");
  localization::SetLanguage("jp");
  f_->Find("Hidden").SetActive(true);
  EXPECT_EQ(Shown("Hidden/T2"), "only.es");  // neither jp nor the default: the key
  // The order follows the first lookup that failed: the unknown key at the start in "eng", "retry"
  // at the change to "jp", and "only.es" when its object is activated at the end.
  EXPECT_THAT(Log(),
              ::testing::ElementsAre(
                  "localization: no key \"no.such.key\" in the translations (asked in \"eng\"); "
                  "showing the key",
                  "localization: key \"retry\" has no \"jp\" text; showing its \"eng\" text",
                  "localization: key \"only.es\" has no \"jp\" text; showing the key"));
}

TEST_F(Package, ALaterLoadLeavesTheLoadedTextsInPlace) {
  WriteTable(kTable);
  Start({"play", "play"});
  // With the file gone, reading it again would have to fail and leave a line in the log. The
  // Spanish text and the empty log show that the loaded table is used.
  fs::remove(dir_ / "Localization.json");
  localization::Load("Localization");
  localization::SetLanguage("es");
  EXPECT_EQ(Shown("T0"), "Jugar");
  EXPECT_TRUE(Log().empty());
}

TEST_F(Package, WithoutTheResourceOneLineIsLoggedAndEachKeyShowsAsItsOwnText) {
  Start({"play", "retry"});
  // The language is accepted although no table lists it, and it stays current. The texts have no
  // translation to show, so they keep their keys.
  localization::SetLanguage("jp");
  localization::Load("Localization");
  EXPECT_EQ(Shown("T0"), "play");
  EXPECT_EQ(localization::CurrentLanguage(), "jp");
  // The start, two texts, a language change and an explicit Load together leave one line: neither
  // the load nor the lookups report again.
  EXPECT_THAT(Log(), ::testing::ElementsAre(HasSubstr(
                         "localization: no resource \"Localization\" (Localization.json)")));
}

TEST_F(Package, AMalformedResourceIsOneErrorNamingTheFileAndThePlace) {
  WriteTable(R"({"languages": ["eng"], "texts": {"play": {"eng": "Play", "es": "Jugar"}}})");
  Start({"play", "retry"});
  // The "eng" text of "play" is valid, but the bad "es" entry rejects the whole table, so even
  // this key shows as itself.
  EXPECT_EQ(Shown("T0"), "play");
  // The new text is malformed in another way, so reading it would log a different error. The log
  // still holding one line shows that the second Load did not open the file.
  WriteTable("{\"languages\": [");
  localization::Load("Localization");  // asked for already: not read again
  EXPECT_THAT(Log(), ::testing::ElementsAre(
                         "localization: [Localization.json] /texts/play/es: \"es\" is not among "
                         "the table's languages; none of its texts are loaded"));

  // The reset also forgets which resources were asked for, so the Load that follows reads the new
  // text.
  Localization::Get().Reset(dir_.string());
  localization::Load("Localization");
  // The text is 15 bytes long and breaks off inside the array, so the parser reports byte 16, one
  // past the end.
  EXPECT_THAT(Log().back(), HasSubstr("[Localization.json] not valid JSON at byte 16"));
  // A name that climbs out of the content folder is refused as a name, and the message says so
  // instead of reporting an absent file.
  localization::Load("../Localization");
  EXPECT_THAT(Log().back(), HasSubstr("\"../Localization\" is not a resource name"));
}

TEST_F(Package, ALocalizedTextWithoutATextStopsItsCreationWithANullReference) {
  WriteTable(kTable);
  // Builds its own scene because Start() puts a Text next to every LocalizedText. The reset and
  // the start follow in the same order as there.
  f_ = std::make_unique<enginetest::Fixture>(
      std::initializer_list<std::pair<std::string, std::string>>{
          {"S", R"({"objects": [{"name": "A", "components": [
            {"type": "LocalizedText", "key": "play"}]}]})"}});
  Localization::Get().Reset(dir_.string());
  (*f_)->Start("S");
  // The log still holds just the creation error after this call, so a language change causes no
  // second error for the component that failed in Awake.
  localization::SetLanguage("es");
  EXPECT_THAT(Log(), ::testing::ElementsAre(
                         HasSubstr("NullReferenceError in LocalizedText.Awake [A]: LocalizedText "
                                   "needs a Text")));
}

}  // namespace
