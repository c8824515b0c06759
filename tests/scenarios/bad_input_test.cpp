// Bad input as a user gives it: scene files that cannot be loaded (at the start and for a scene
// loaded later), command lines and scripts with values out of range or text that is not UTF-8,
// and a preference store that is locked, damaged or edited by hand. Bad input ends the run with
// status 2 before anything runs; a scene that fails later is logged and the run goes on; a store
// that cannot be read ends the run with status 1; nothing aborts.

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>

#include "platform/engine/core/component.h"
#include "platform/engine/prefs/internal/preference_store.h"
#include "platform/engine/scene/registry.h"
#include "tests/scenarios/runner_fixture.h"

namespace {

namespace fs = std::filesystem;
using scenario::RunnerTest;
using scenario::RunResult;
using scenario::SourceDir;
using ::testing::HasSubstr;

/// Holds an exclusive lock on a database from its start, as another program would.
class StoreLocker : public engine::Component {
 public:
  std::string file;
  // Closing the connection rolls back its open transaction, so the lock lasts until the component
  // is destroyed.
  ~StoreLocker() override { sqlite3_close_v2(db_); }

 protected:
  void OnStart() override {
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    // EXCLUSIVE takes the lock at once; a plain BEGIN would wait for the first statement that
    // needs one.
    sqlite3_exec(db_, "BEGIN EXCLUSIVE; SELECT count(*) FROM prefs;", nullptr, nullptr, nullptr);
  }

 private:
  sqlite3* db_ = nullptr;
};

// Works on a copy of the fixture game, so that a test can break scene files and the build list
// without touching the source tree.
class BadInput : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    // Registering the type lets a scene file name StoreLocker and set its file, which the locked
    // store case below relies on.
    engine::ComponentRegistry::Global()
        .Register<StoreLocker>("StoreLocker")
        .Field("file", &StoreLocker::file);
    content_ = dir_ / "content";
    fs::copy(SourceDir() / "tests/scenarios/fixtures/game", content_, fs::copy_options::recursive);
  }
  /// Makes the fixture's second scene, Next, whatever `kind` says: "fifo", "folder", or text.
  void MakeNext(const std::string& kind) {
    enginetest::MakeDataFile(content_ / "scenes/next.json", kind);
  }
  app::RunOptions OnContent() {
    app::RunOptions options;
    options.content = content_;
    return options;
  }
  fs::path content_;
};

struct BadScene {
  const char* what;
  std::string next;     // the Next scene's file: "fifo", "folder" or its text
  const char* message;  // what the error says after "scene: [.../next.json] "
};

// The byte in the first message counts from 0: the 21 characters up to and including the space
// after "n": come before 1e400.
const BadScene kBadScenes[] = {
    {"a number beyond double range", R"({"objects": [], "n": 1e400})",
     "a number at byte 21 is beyond double range"},
    {"a FIFO", "fifo", "is a FIFO, not a regular file"},
    {"a folder", "folder", "is a folder, not a file"},
    {"objects nested 15000 deep",
     R"({"objects": [)" +
         [] {
           // As many closers as openers keep the JSON well formed, so depth is its one fault. Each
           // step nests an object and an array, which makes 30000 levels from the loops alone, far
           // over the limit of 256.
           std::string s;
           for (int i = 0; i < 15000; ++i) s += R"({"name": "N", "children": [)";
           for (int i = 0; i < 15000; ++i) s += "]}";
           return s;
         }() +
         "]}",
     "arrays and objects nest deeper than 256 levels"},
    {"a mass of 1e300",
     R"({"objects": [{"name": "A", "components": [{"type": "RigidBody", "mass": 1e300}]}]})",
     "/objects/0/components/0/mass: expected a number within"},
    {"a box edge under 0.01",
     R"({"objects": [{"name": "A", "components": [{"type": "BoxCollider", "size": [1, 0, 1]}]}]})",
     "/objects/0/components/0/size/1: expected an edge of 0.01"},
};

// Takes each bad scene down both roads: named by the script's start command, where it must end the
// run with status 2, and loaded by a click from a running scene, where the run must finish with
// status 0.
TEST_F(BadInput, ASceneThatCannotLoadStopsTheStartAndIsLoggedWhenLoadedLater) {
  for (const BadScene& c : kBadScenes) {
    SCOPED_TRACE(c.what);
    MakeNext(c.next);
    const RunResult atStart = Run("start Next\nframes 1\n", OnContent());
    EXPECT_EQ(atStart.status, 2);
    EXPECT_THAT(atStart.err, HasSubstr(c.message));

    // The frames after the click give the load time to fail before the dump, which must still show
    // the scene Here and exactly one log entry, so the failure is neither lost nor repeated in
    // each frame.
    const RunResult later = Run("click Canvas/Load\nframes 3\ndump\n", OnContent());
    EXPECT_EQ(later.status, 0) << later.err;
    const engine::Json dump = engine::Json::parse(later.out);
    EXPECT_EQ(dump["scene"], "Here");
    ASSERT_EQ(dump["log"].size(), 1u) << dump["log"];
    EXPECT_THAT(dump["log"][0].get<std::string>(), HasSubstr(c.message));
    EXPECT_THAT(dump["log"][0].get<std::string>(), HasSubstr("the current scene stays"));
  }
}

TEST_F(BadInput, ABuildListThatIsNotARegularFileIsAClearError) {
  for (const std::string kind : {"folder", "fifo"}) {
    enginetest::MakeDataFile(content_ / "build.json", kind);
    const RunResult r = Run("frames 1\n", OnContent());
    EXPECT_EQ(r.status, 2);
    // The text stops at "is a" because it has to fit both kinds, a folder and a FIFO.
    EXPECT_THAT(r.err, HasSubstr("build.json] is a"));
  }
}

// One faulty run: the fault sits either in the script or in what the options function changes, and
// the other part stays valid.
struct BadWords {
  const char* what;
  std::string script;
  std::function<void(app::RunOptions&)> options;
  const char* error;
};

TEST_F(BadInput, ValuesOutOfRangeAndTextThatIsNotUtf8StopTheRunBeforeAnythingRuns) {
  const auto none = [](app::RunOptions&) {};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Of the teleports, 1e39 is above the largest float, about 3.4e38, while -2e5 fits a float and
  // is refused for the world's bounds alone. Bytes of a script line count from 1: in the prefs
  // case five letters, a space and a quote come first, so the bad byte is number 8.
  const BadWords cases[] = {
      {"--dt nan", "frames 1\n", [&](app::RunOptions& o) { o.frameSeconds = nan; },
       "--dt: expected seconds per frame within 0.0001 .. 1, not nan"},
      {"--dt inf", "frames 1\n", [&](app::RunOptions& o) { o.frameSeconds = inf; }, "--dt"},
      {"--dt 0", "frames 1\n", [](app::RunOptions& o) { o.frameSeconds = 0; }, "--dt"},
      {"--load-seconds nan", "frames 1\n", [&](app::RunOptions& o) { o.loadSeconds = nan; },
       "--load-seconds: expected seconds within 0 .. 60, not nan"},
      {"--load-seconds -1", "frames 1\n", [](app::RunOptions& o) { o.loadSeconds = -1; },
       "--load-seconds"},
      {"teleport beyond float range", "prefs a 1\nteleport Logic 1e39 0 0\n", none,
       "test.script:2: \"1e39\" is beyond the world"},
      {"teleport beyond the world", "prefs a 1\nteleport Logic 0 -2e5 0\n", none,
       "test.script:2: \"-2e5\" is beyond the world"},
      {"seconds nan", "prefs a 1\nseconds nan\n", none, "test.script:2: \"nan\" is not a number"},
      {"input inf", "prefs a 1\ninput steer inf\n", none, "test.script:2: \"inf\" is not"},
      {"an ads word", "prefs a 1\nframes 1\nads fill bogus\n", none,
       "test.script:3: ads fill: unknown kind \"bogus\""},
      {"an ads reward amount", "prefs a 1\nads reward coins lots\n", none,
       "test.script:2: ads reward: AMOUNT \"lots\" is not a finite number"},
      {"a key that is not UTF-8", "prefs a 1\nprefs \"\xff\xfe\" 3\n", none,
       "test.script:2: byte 8 of the line is not UTF-8 text"},
      {"a path that is not UTF-8", "prefs a 1\nclick Canvas/\xC3\n", none,
       "test.script:2: byte 14 of the line is not UTF-8 text"},
  };
  for (const BadWords& c : cases) {
    SCOPED_TRACE(c.what);
    app::RunOptions options;
    options.prefs = dir_ / "untouched.db";
    c.options(options);
    const RunResult r = Run(c.script, options);
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, HasSubstr(c.error));
    // Most script cases put a valid prefs line ahead of the bad one. The store file must not exist
    // even then, so the whole script has to be checked before its first line is carried out.
    EXPECT_FALSE(fs::exists(dir_ / "untouched.db"));
  }
}

TEST_F(BadInput, AScriptMustBeARegularFile) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo.script").c_str(), 0600), 0);
  const RunResult fifo = RunFile(dir_ / "fifo.script");
  EXPECT_EQ(fifo.status, 2);
  EXPECT_THAT(fifo.err, HasSubstr("fifo.script:0: the script is a FIFO, not a regular file"));
}

struct StoreFault {
  const char* what;
  // Called with a store path where no file exists yet and a fresh copy of the content; it may
  // change either before the run.
  std::function<void(const fs::path& store, const fs::path& content)> arrange;
  int status;
  const char* error;  // on stderr; empty: none
};

TEST_F(BadInput, AStoreThatCannotBeReadEndsTheRunClearlyAndOneEditedByHandStillDumps) {
  // Opens without SQLITE_OPEN_CREATE, so the store must already exist. A failed ASSERT_EQ leaves
  // just this lambda: the failure is recorded, but the calling test goes on.
  const auto sql = [](const fs::path& store, const char* statement) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    ASSERT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close_v2(db);
  };
  // 300 keys in one transaction: the table's pages reach beyond the first.
  const auto fill = [&](const fs::path& store) {
    // The temporary creates the store with its prefs table and is gone at the semicolon, before
    // the second connection writes. The braces matter: with parentheses this would declare a
    // variable named store.
    engine::PreferenceStore{store};
    sql(store,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO prefs SELECT 'key' || i, i FROM n");
  };
  const StoreFault cases[] = {
      {"a damaged page",
       [&](const fs::path& store, const fs::path&) {
         fill(store);
         // Opening with both in and out keeps the existing bytes; out alone would empty the file.
         std::fstream file(store, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(4096);  // the table's root page
         file << std::string(4096, '\xAB');
       },
       1, "test.script:2: prefs: [" /* path */},
      {"locked by another connection",
       [&](const fs::path& store, const fs::path& content) {
         fill(store);
         // The lock is taken from inside the run, when this scene's component starts, and on a
         // connection of its own, so the run's own reading of the store meets a database locked by
         // another.
         std::ofstream(content / "scenes/here.json")
             << R"({"objects": [{"name": "L", "components": [{"type": "StoreLocker", "file": ")" +
                    store.string() + R"("}]}]})";
       },
       1, "cannot read the preferences: database is locked; the run stops here"},
      {"a key that is not UTF-8, put in by hand",
       [&](const fs::path& store, const fs::path&) {
         fill(store);
         // The cast stores the two bytes as text without checking them; neither FF nor FE can
         // occur in UTF-8.
         sql(store, "INSERT INTO prefs VALUES (CAST(X'FFFE' AS TEXT), 1)");
       },
       0, ""},
  };
  for (const StoreFault& c : cases) {
    SCOPED_TRACE(c.what);
    // The locked case overwrites here.json, so without a new copy the next case would run with the
    // locker too.
    fs::remove_all(content_);
    fs::copy(SourceDir() / "tests/scenarios/fixtures/game", content_, fs::copy_options::recursive);
    app::RunOptions options = OnContent();
    // The first eight characters tell the cases apart: "a damage", "locked b" and "a key th". A
    // new case needs a different beginning to get a store of its own.
    options.prefs = dir_ / (std::string(c.what).substr(0, 8) + ".db");
    fs::remove(*options.prefs);
    c.arrange(*options.prefs, content_);
    const RunResult r = Run("frames 1\ndump\nframes 1\n", options);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (*c.error) {
      EXPECT_THAT(r.err, HasSubstr(c.error));
    }
    if (c.status == 0) {
      // Always valid JSON: the key's bytes show as U+FFFD.
      const engine::Json dump = engine::Json::parse(r.out);
      // Each of the two bad bytes becomes one U+FFFD, which is EF BF BD in UTF-8, hence the same
      // three bytes twice in the key.
      EXPECT_EQ(dump["prefs"]["\xEF\xBF\xBD\xEF\xBF\xBD"], 1);
    }
  }
}

}  // namespace
