// Data that is wrong in the ways data goes wrong: numbers out of range, rules of a component
// type broken, files that are not files, nesting without end, text that is not UTF-8, handlers
// that throw what is not an exception, and a log that would grow without bound. Each is refused
// where it enters with the file and the place, or contained where the game runs.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/core/errors.h"
#include "platform/engine/core/internal/json_text.h"
#include "platform/engine/core/internal/utf8.h"
#include "platform/engine/core/task_queue.h"
#include "platform/engine/physics/internal/physics_components.h"
#include "platform/engine/scene/internal/build_list.h"
#include "platform/engine/scene/internal/scene_loader.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Each step opens an object and its children array, two levels, on top of the two of the outer
// text. Nested(100) is thus 202 levels deep, within the limit of 256, and Nested(15000) is 30002.
std::string Nested(int depth) {
  std::string text = R"({"objects": [)";
  for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text + "]}";
}

// The wrapper puts 42 bytes before the component. In the 1e400 row another 30 precede the number,
// which gives the expected byte 72, counted from 0. Changing this text moves that figure.
std::string WithComponent(const std::string& component) {
  return R"({"objects": [{"name": "A", "components": [)" + component + "]}]}";
}

/// The error text of loading `text`, or "loaded".
std::string LoadError(const std::string& text) {
  RegisterTestComponents();
  // RegisterTestComponents covers the UI, graphics and Recorder types only, so the physics types
  // used by the tables are added here.
  engine::RegisterPhysicsComponents(engine::ComponentRegistry::Global());
  try {
    // Parsing and building share one try block, so a row need not say which of the two refuses its
    // text. An exception of another type is not caught and fails the test.
    engine::BuildScene(engine::ParseSceneText(text, "test.json"), "Test", "test.json");
  } catch (const engine::SceneLoadError& e) {
    return e.what();
  }
  // This word lacks the "scene: [test.json] " prefix, so a bad row that loads after all cannot
  // match its expected message.
  return "loaded";
}

// One row of the table. The what text also becomes the test's name, so it must stay unique once
// its punctuation and spaces have turned into underscores.
struct BadData {
  const char* what;
  std::string text;
  // May be just the beginning of the message, as the match is by substring.
  const char* message;  // expected in the error, after "scene: [test.json] "
};

class BadSceneData : public ::testing::TestWithParam<BadData> {};

TEST_P(BadSceneData, IsALoadErrorNamingTheFileAndThePlace) {
  // Prefix and message are matched as one string, so the place must follow directly after the file
  // name.
  EXPECT_THAT(LoadError(GetParam().text),
              HasSubstr(std::string("scene: [test.json] ") + GetParam().message));
}

// The number rows fail at different limits: 1e400 does not fit a double, 1e300 and 1e39 fit a
// double but not a float, and 200000 fits a float but lies outside the world. A path ends in the
// index of the bad element, so size/1 is the second edge. For the deep value, 21 bytes come before
// the first bracket and the outer object is level 1, so the 256th bracket is level 257, at byte 21
// + 255 = 276.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSceneData,
    ::testing::Values(
        // Numbers beyond what their field holds.
        BadData{"beyond double range", WithComponent(R"({"type": "RigidBody", "mass": 1e400})"),
                "a number at byte 72 is beyond double range"},
        BadData{"mass beyond float range", WithComponent(R"({"type": "RigidBody", "mass": 1e300})"),
                "/objects/0/components/0/mass: expected a number within +-3.4e38"},
        BadData{"size beyond float range",
                WithComponent(R"({"type": "BoxCollider", "size": [1, 1e300, 1]})"),
                "/objects/0/components/0/size/1: expected a number within"},
        BadData{"position beyond float range",
                R"({"objects": [{"name": "A", "position": [0, 0, -1e39]}]})",
                "/objects/0/position/2: expected a number within"},
        BadData{"position beyond the world",
                R"({"objects": [{"name": "A", "position": [200000, 0, 0]}]})",
                "/objects/0/position: expected a position within +-100000 m"},
        BadData{"colour beyond float range",
                R"({"materials": [{"name": "m", "color": [1e39, 0, 0]}], "objects": []})",
                "/materials/0/color/0: expected a number within"},
        // The physics types' own rules.
        BadData{"zero mass", WithComponent(R"({"type": "RigidBody", "mass": 0})"),
                "/objects/0/components/0/mass: expected a mass above 0"},
        BadData{"negative mass", WithComponent(R"({"type": "RigidBody", "mass": -5})"),
                "/objects/0/components/0/mass: expected a mass above 0"},
        BadData{"mass too great", WithComponent(R"({"type": "RigidBody", "mass": 1e30})"),
                "/objects/0/components/0/mass: expected a mass above 0 and at most 1e9 kg"},
        BadData{"thin box", WithComponent(R"({"type": "BoxCollider", "size": [1, 0.005, 1]})"),
                "/objects/0/components/0/size/1: expected an edge of 0.01 .. 100000 m"},
        BadData{"inside-out box", WithComponent(R"({"type": "BoxCollider", "size": [-1, 1, 1]})"),
                "/objects/0/components/0/size/0: expected an edge"},
        BadData{"vast box", WithComponent(R"({"type": "BoxCollider", "size": [1, 1, 1e6]})"),
                "/objects/0/components/0/size/2: expected an edge"},
        // Nesting: refused before anything is built, at the byte where it goes too deep.
        BadData{"objects nested 15000 deep", Nested(15000),
                "arrays and objects nest deeper than 256 levels at byte"},
        BadData{
            "a value nested 100000 deep",
            R"({"objects": [], "x": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
            "arrays and objects nest deeper than 256 levels at byte 276"},
        // Text: the parser refuses bytes that are not UTF-8 where they stand.
        BadData{"a name that is not UTF-8", "{\"objects\": [{\"name\": \"\xff\"}]}",
                "not valid JSON at byte"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores here, so "zero mass" becomes
      // "zero_mass".
      std::string name = info.param.what;
      for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// The counterpart of the table above: values exactly on a limit are accepted, such as a mass of
// 1e9, edges of 0.01 and 100000, and positions of -100000 and 100000. A mass of 0 loads only
// because this body is kinematic; the same mass without that flag is refused above.
TEST(GoodSceneData, TheEdgesOfEachRangeLoad) {
  for (const std::string& text : {
           Nested(100),
           WithComponent(R"({"type": "RigidBody", "mass": 0, "isKinematic": true})"),
           WithComponent(R"({"type": "RigidBody", "mass": 1e9})"),
           WithComponent(R"({"type": "BoxCollider", "size": [0.01, 100000, 1400]})"),
           std::string(R"({"objects": [{"name": "A", "position": [-100000, 0, 100000]}]})"),
       })
    EXPECT_EQ(LoadError(text), "loaded") << text.substr(0, 80);
}

// ---- files that are not regular files -------------------------------------------------------

class NotAFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Ids are reused, so whatever an earlier process left under this name is removed first.
    dir_ = fs::temp_directory_path() / ("finishline-notafile-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "scenes");
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Takes any callable, so both loaders go through the same check. Only SceneLoadError becomes
  // text; other exceptions leave the function and fail the test.
  template <class F>
  static std::string ErrorOf(F load) {
    try {
      load();
    } catch (const engine::SceneLoadError& e) {
      return e.what();
    }
    return "loaded";
  }
  fs::path dir_;
};

// The FIFO rows matter because opening a FIFO for reading normally blocks until a writer appears.
// A loader that opened the path before checking its type would hang here instead of reporting an
// error.
TEST_F(NotAFile, SceneFilesAndTheBuildListMustBeRegularFiles) {
  struct Case {
    const char* file;
    std::string kind;  // "folder", "fifo", or the file's text
    const char* message;
  };
  const Case cases[] = {
      {"build.json", "folder", "build.json] is a folder, not a file"},
      {"build.json", "fifo", "build.json] is a FIFO, not a regular file"},
      {"build.json", R"({"scenes": [{"name": "A", "file": "a.json", "n": -1e400}]})",
       "build.json] a number at byte 49 is beyond double range"},
      {"build.json", std::string(300, '[') + std::string(300, ']'),
       "build.json] arrays and objects nest deeper than 256 levels at byte 256"},
      {"scenes/a.json", "folder", "a.json] is a folder, not a file"},
      {"scenes/a.json", "fifo", "a.json] is a FIFO, not a regular file"},
      {"scenes/missing.json", "", "missing.json] cannot be read: No such file or directory"},
  };
  for (const Case& c : cases) {
    // Cut to 40 characters so that the row made of 600 brackets does not flood a failure message.
    SCOPED_TRACE(std::string(c.file) + " as " + c.kind.substr(0, 40));
    // Both paths are cleared for each row, so no row sees the file, folder or FIFO of the one
    // before.
    fs::remove_all(dir_ / "build.json");
    fs::remove_all(dir_ / "scenes/a.json");
    // The missing row creates nothing, which is what produces its error. The other rows get their
    // entry made from kind.
    if (std::string(c.file) != "scenes/missing.json") MakeDataFile(dir_ / c.file, c.kind);
    if (std::string(c.file) == "build.json") {
      // BuildList::Load is given the folder and finds build.json in it, while ReadSceneFile is
      // given the path of the file itself.
      EXPECT_THAT(ErrorOf([&] { engine::BuildList::Load(dir_); }), HasSubstr(c.message));
    } else {
      EXPECT_THAT(ErrorOf([&] { engine::ReadSceneFile(dir_ / c.file); }), HasSubstr(c.message));
    }
  }
}

// ---- text that is not UTF-8 -----------------------------------------------------------------

TEST(Utf8, EveryMalformedFormIsFoundAndRepaired) {
  struct Case {
    std::string text;
    // Byte offset of the first malformed sequence, or nullopt when the whole text is valid.
    std::optional<size_t> firstBad;
    std::string repaired;
  };
  // U+FFFD, the replacement character, as UTF-8. In these rows each bad byte gets one of its own,
  // so a malformed three-byte sequence becomes three marks and grows from 3 bytes to 9.
  const std::string fffd = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"plain ascii", std::nullopt, "plain ascii"},
      {"caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x9A\x97", std::nullopt,
       "caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x9A\x97"},
      {"\xff\xfe", 0, fffd + fffd},
      {"ab\xC3", 2, "ab" + fffd},                          // cut short
      {"\xC0\xAF", 0, fffd + fffd},                        // overlong '/'
      {"\xE0\x80\xAF", 0, fffd + fffd + fffd},             // overlong, three bytes
      {"\xED\xA0\x80", 0, fffd + fffd + fffd},             // a surrogate
      {"\xF4\x90\x80\x80", 0, fffd + fffd + fffd + fffd},  // above U+10FFFF
      {"ok\x80rest", 2, "ok" + fffd + "rest"},             // a lone continuation byte
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::FirstInvalidUtf8(c.text), c.firstBad) << c.text;
    EXPECT_EQ(engine::RepairUtf8(c.text), c.repaired) << c.text;
  }
}

// ---- a bounded log --------------------------------------------------------------------------

TEST(Log, RepeatsAreCountedAndEveryLineIsValidText) {
  struct Case {
    const char* what;
    std::vector<std::string> written;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {"distinct lines in order", {"a", "b"}, {"a", "b"}},
      {"a line thrown every frame",
       std::vector<std::string>(100000, "error: x"),
       {"error: x (100000 times)"}},
      {"two components taking turns", {"a", "b", "a", "b", "a"}, {"a (3 times)", "b (2 times)"}},
      {"bytes that are not UTF-8", {"key \xff here"}, {"key \xEF\xBF\xBD here"}},
  };
  for (const Case& c : cases) {
    engine::Log log;
    for (const std::string& line : c.written) log.Write(line);
    EXPECT_EQ(log.Lines(), c.kept) << c.what;
  }

  engine::Log flood;
  // Every line here is different, so five go beyond the limit. They are not stored but summed up
  // in one closing line, hence the limit plus one below. The expected text spells out 10000, so it
  // must change together with kMaxDistinctLines.
  for (size_t i = 0; i < engine::Log::kMaxDistinctLines + 5; ++i)
    flood.Write("line " + std::to_string(i));
  const auto lines = flood.Lines();
  ASSERT_EQ(lines.size(), engine::Log::kMaxDistinctLines + 1);
  EXPECT_EQ(lines.back(), "log: 5 more lines not kept (over 10000 different lines)");
}

// ---- what a handler throws ------------------------------------------------------------------

struct Thrower {
  const char* what;
  // Used twice for each row, once as a handler and once as a posted task.
  std::function<void()> toss;
  const char* logged;
};

TEST(Dispatch, WhateverAHandlerOrATaskThrowsIsLoggedAndTheFrameGoesOn) {
  // Has no base class, so a catch of std::exception does not take it; the int and the C string are
  // alike in this.
  struct Custom {};
  const Thrower throwers[] = {
      {"an engine error", [] { throw engine::NullReferenceError("gone"); }, "NullReferenceError"},
      {"a std::exception", [] { throw std::out_of_range("index"); }, "std::out_of_range"},
      {"an int", [] { throw 42; }, "UnknownException"},
      {"a C string", [] { throw "text"; }, "UnknownException"},
      {"a class of its own", [] { throw Custom{}; }, "UnknownException"},
  };
  for (const Thrower& t : throwers) {
    SCOPED_TRACE(t.what);
    // A new engine for each row starts with an empty log, so the two lines counted below belong to
    // this row alone.
    Fixture f({{"S", R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}]}]})"}});
    f->Start("S");
    auto& recorder = *f.Find("A").GetComponent<Recorder>();
    // The thrower runs in place of the real method; "Poke" is the handler name the log line must
    // show, together with the component type and the object.
    f->Dispatch(recorder, "Poke", t.toss);
    engine::TaskQueue::MainLoop().Post(t.toss);
    // Drops what creation and start recorded, leaving only the events of the one frame that
    // follows.
    Events().clear();
    f.Frames(1);
    // Both handlers of the frame ran even though a handler and a task had thrown.
    EXPECT_THAT(Events(), ::testing::ElementsAre("A.Update", "A.LateUpdate"));
    const auto lines = f->log().Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], HasSubstr(std::string(t.logged) + " in Recorder.Poke [A]"));
    EXPECT_THAT(lines[1], HasSubstr(std::string(t.logged) + " in main-loop task"));
  }
}

}  // namespace
}  // namespace enginetest
