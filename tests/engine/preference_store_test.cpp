/*
 * Exercises PreferenceStore against real SQLite files and in-memory databases: what persists, what
 * reads as absent, and which keys, files and writes are refused. PrefsFile gives each file test
 * its own temporary folder, while RawDb works on the same file behind the store's back to plant
 * rows, hold a lock or read raw values. RefusalMessage turns an expected PreferenceError into text
 * the tests can search. Stores are often closed at the end of an inner block, so that a later
 * reopen or byte comparison sees the file and not the state of a live object.
 */
#include "platform/engine/prefs/internal/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, int>>;

// A store can be moved but not copied, so two objects do not end up owning one connection. The
// refusal cases further down depend on the move, because they build a store in a function and
// return it.
static_assert(!std::is_copy_constructible_v<PreferenceStore>);
static_assert(!std::is_copy_assignable_v<PreferenceStore>);
static_assert(std::is_nothrow_move_constructible_v<PreferenceStore>);
static_assert(std::is_nothrow_move_assignable_v<PreferenceStore>);

// Permission checks go by the effective user, so that is the id compared, not the real one.
bool RunningAsRoot() {
  return geteuid() == 0;
}

// A connection of the test's own, to hand-edit a file or hold a lock on it the way another
// program (the sqlite3 shell) would.
struct RawDb {
  sqlite3* db = nullptr;
  RawDb() = default;
  // The flags leave out SQLITE_OPEN_CREATE, so a wrong path is reported as a failure instead of
  // quietly making an empty database.
  explicit RawDb(const fs::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << "raw open of " << file << ": " << sqlite3_errmsg(db);
    }
  }
  RawDb(RawDb&& other) noexcept : db(std::exchange(other.db, nullptr)) {}
  // The swap hands the old connection to the source object, whose destructor then closes it. With
  // a temporary on the right, that happens at the end of the statement.
  RawDb& operator=(RawDb&& other) noexcept {
    std::swap(db, other.db);
    return *this;
  }
  // SQLite accepts a null handle here, so default-constructed and moved-from objects need no
  // check.
  ~RawDb() { sqlite3_close_v2(db); }

  // A failing statement is recorded as a test failure and does not throw, so the test carries on
  // to its other checks.
  void Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << (error != nullptr ? error : "?");
    }
    // The message belongs to the caller and has to be released with SQLite's own function. On
    // success it is still null, which sqlite3_free ignores.
    sqlite3_free(error);
  }
  // The first column of the first row, as SQL text (quote()), or "" when there is no row.
  std::string Scalar(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      // SQLite owns this text and it goes away with the statement, so it is copied into the result
      // before the finalize below.
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    return result;
  }
};

// Binary mode keeps the bytes exact for before-and-after comparisons. A file that cannot be opened
// reads as an empty string.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The message of the PreferenceError `action` throws, or a failure when it throws nothing.
std::string RefusalMessage(const std::function<void()>& action) {
  // Other exception types are not caught, so they escape and fail the test instead of passing for
  // a refusal.
  try {
    action();
  } catch (const PreferenceError& error) {
    return error.what();
  }
  ADD_FAILURE() << "expected a PreferenceError";
  return "";
}

// Each test gets a fresh folder, so no file is left over from another test or from a parallel run.
class PrefsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, which is why the pattern is a writable
    // string and holds the real folder name afterwards.
    std::string pattern = (fs::temp_directory_path() / "prefs_test.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // This is just a path. The file does not exist until a test opens a store on it or creates it.
    file_ = dir_ / "prefs.db";
  }
  void TearDown() override {
    // Undo any chmod so the folder can be removed.
    std::error_code ignored;
    // Errors go into a code that is not looked at, so clean-up cannot throw and hide the result of
    // the test.
    for (auto it = fs::recursive_directory_iterator(dir_, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    // The iterator visits what is inside the folder but not the folder itself. Removing entries
    // needs write permission on their folder, so it gets its own call.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir_, ignored);
  }

  fs::path dir_;
  fs::path file_;
};

TEST_F(PrefsFile, EveryKindOfKeyAndValuePersistsAcrossAReopenInByteOrder) {
  // The explicit length, 3 + 1 + 6 = 10, keeps the bytes after the NUL. Without it the string
  // would end at "nul" and collide with the separate key of that name.
  const std::string withNul("nul\0inside", 10);
  const std::map<std::string, int> expected = {
      {"", 7},
      {"level", 12},
      {"nul", 1},
      {withNul, 2},
      {"it's \"quoted\"'); DROP TABLE prefs; --", -1},
      {"Zebra", INT_MIN},
      {"ключ", INT_MAX},
      {"\xF0\x9F\x8F\x81 flag", 0},
  };
  const fs::path nested = dir_ / "data" / "finishline" / "prefs.db";  // folders made on open
  {
    // The inner block closes this store before the next one opens, so the values below must come
    // from the file.
    PreferenceStore store(nested);
    EXPECT_FALSE(store.IsReadOnly());
    store.SetInt("level", 1);  // overwritten below
    for (const auto& [key, value] : expected) store.SetInt(key, value);
  }
  PreferenceStore reopened(nested);
  // std::map orders std::string by unsigned bytes, which is the order All() promises.
  EXPECT_EQ(reopened.All(), Entries(expected.begin(), expected.end()));
  for (const auto& [key, value] : expected) {
    // The fallback 99 is not among the expected values, so a missing key cannot pass as a stored
    // one.
    EXPECT_TRUE(reopened.HasKey(key)) << key;
    EXPECT_EQ(reopened.GetInt(key, 99), value) << key;
  }
  // Eight keys must give eight rows: writing "level" twice replaced its row instead of adding a
  // second.
  EXPECT_EQ(RawDb(nested).Scalar("SELECT count(*) FROM prefs"), std::to_string(expected.size()));
}

TEST(PrefsMemory, ReadsTakeTheDefaultUntilAWriteAndTheLastWriteWins) {
  PreferenceStore store = PreferenceStore::InMemory();
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_EQ(store.GetInt("coins", 42), 42);
  // A second read with another default gives that default, so the first read did not store 42.
  EXPECT_EQ(store.GetInt("coins", -3), -3);
  EXPECT_TRUE(store.All().empty());

  store.SetInt("coins", 5);
  store.SetInt("coins", 6);
  EXPECT_TRUE(store.HasKey("coins"));
  EXPECT_EQ(store.GetInt("coins", 42), 6);
  EXPECT_EQ(store.All(), (Entries{{"coins", 6}}));
  EXPECT_FALSE(store.HasKey("coin"));  // no prefix match

  // A default-constructed string_view is the empty key, not SQL NULL.
  store.SetInt(std::string_view{}, 8);
  EXPECT_EQ(store.GetInt("", 0), 8);
  // The empty key sorts before "coins" although it was written later: order follows the key's
  // bytes, not the time of writing.
  EXPECT_EQ(store.All(), (Entries{{"", 8}, {"coins", 6}}));
}

TEST(PrefsMemory, StoresInMemoryAreSeparateAndMoveWithTheirData) {
  PreferenceStore first = PreferenceStore::InMemory();
  PreferenceStore second = PreferenceStore::InMemory();
  first.SetInt("k", 1);
  EXPECT_FALSE(second.HasKey("k"));

  PreferenceStore moved = std::move(first);
  EXPECT_EQ(moved.GetInt("k", 0), 1);
  moved = std::move(second);  // closes the first database, keeps the second
  EXPECT_FALSE(moved.HasKey("k"));
  // Writing after the move assignment shows that the database taken over is still open and usable.
  moved.SetInt("k", 2);
  EXPECT_EQ(moved.GetInt("k", 0), 2);
}

TEST_F(PrefsFile, AKeyThatIsNotUtf8IsRefusedAndOneStoredByHandStillReads) {
  PreferenceStore store(file_);
  // Four ways to break UTF-8: a byte that cannot occur in it, a two-byte lead cut off at the end,
  // an encoded surrogate (U+D800), and a continuation byte with no lead.
  for (const std::string& key : {std::string("\xff\xfe"), std::string("level\xC3"),
                                 std::string("\xED\xA0\x80"), std::string("ok\x80")}) {
    EXPECT_NE(RefusalMessage([&] { store.SetInt(key, 1); }).find("the key is not UTF-8 text"),
              std::string::npos);
  }
  EXPECT_TRUE(store.All().empty());

  // This goes round the store's key check. The cast makes the bytes FF 41 a text key and not a
  // blob, and the store that is already open must see the new row.
  RawDb(file_).Exec("INSERT INTO prefs VALUES (CAST(X'FF41' AS TEXT), 5)");
  // The literal is split because A is a hex digit: written together, "\xffA" would be read as one
  // escape instead of the byte FF followed by A.
  EXPECT_EQ(store.All(), (Entries{{"\xff"
                                   "A",
                                   5}}));
  EXPECT_EQ(store.GetInt("\xff"
                         "A",
                         0),
            5);
}

TEST_F(PrefsFile, AStoreIsAlwaysOpenedAsAPlainFileNameNeverAsAUri) {
  const fs::path before = fs::current_path();
  // The names below are relative, so the process moves into the test's folder for the loop. The
  // working directory is shared by the whole process and is put back at the end.
  fs::current_path(dir_);
  // Read as SQLite URIs or special names, these would mean an in-memory database, another path or
  // other open options. As plain names, each must give a file that keeps its value, and "file:sub"
  // is simply a folder.
  for (const std::string name : {"file:prefs.db?mode=memory", ":memory:", "file:sub/prefs.db",
                                 "file:prefs.db?vfs=none&mode=ro"}) {
    {
      PreferenceStore store{fs::path(name)};
      store.SetInt("kept", 3);
    }
    EXPECT_TRUE(fs::is_regular_file(dir_ / name)) << name;
    EXPECT_EQ(PreferenceStore{fs::path(name)}.GetInt("kept", 0), 3) << name;
  }
  fs::current_path(before);
}

TEST_F(PrefsFile, KeyLengthIsLimitedTo1024BytesAndALongerKeyChangesNothing) {
  struct Case {
    const char* name;
    std::string key;
    bool accepted;
  };
  std::string twoByte;
  for (int i = 0; i < 512; ++i) twoByte += "\xC3\xA9";  // é: 512 characters, 1024 bytes
  const std::vector<Case> cases = {
      {"1024 ASCII bytes", std::string(1024, 'a'), true},
      {"1025 ASCII bytes", std::string(1025, 'b'), false},
      {"1024 bytes of two-byte characters", twoByte, true},
      {"513 characters, 1025 bytes", twoByte + "c", false},
  };
  {
    PreferenceStore store(file_);
    store.SetInt("before", 1);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const Entries before = store.All();
      if (c.accepted) {
        store.SetInt(c.key, 5);
        EXPECT_EQ(store.GetInt(c.key, 0), 5);
        continue;
      }
      const std::string message = RefusalMessage([&] { store.SetInt(c.key, 5); });
      // Both refused keys are 1025 bytes long, one from 1025 ASCII letters and one from 512 * 2 +
      // 1, so the same message checks fit both.
      EXPECT_NE(message.find("prefs: [" + file_.string() + "] cannot write \""), std::string::npos)
          << message;
      EXPECT_NE(message.find("1025 bytes, longer than the 1024 allowed"), std::string::npos)
          << message;
      EXPECT_LT(message.size(), 300u) << "the key is cut in the message";
      EXPECT_EQ(store.All(), before);
      EXPECT_FALSE(store.HasKey(c.key));
    }
  }
  PreferenceStore reopened(file_);
  EXPECT_EQ(reopened.All().size(), 3u);  // "before" and the two accepted keys
  for (const Case& c : cases) EXPECT_EQ(reopened.HasKey(c.key), c.accepted) << c.name;
}

// Stores that must refuse every write while reads keep working.
struct RefusalCase {
  const char* name;
  bool skipAsRoot;        // chmod does not stop root from writing
  bool expectReadOnly;    // IsReadOnly() after the open
  const char* sqliteWhy;  // SQLite's reason, at the end of the message
  // The second argument lets a case leave a connection open in the test body, so that a lock lasts
  // beyond the call that opens the store.
  std::function<PreferenceStore(const fs::path& file, RawDb& other)> open;
};

class PrefsRefusal : public PrefsFile, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PrefsRefusal, ReadsWorkAndEveryWriteThrowsWithoutChangingAnything) {
  const RefusalCase& c = GetParam();
  if (c.skipAsRoot && RunningAsRoot()) {
    GTEST_SKIP() << "running as root: file permissions do not refuse writes "
                    "(the explicit read-only case covers the same path)";
  }
  const Entries seeded = {{"coins", 50}, {"level", 3}};
  {
    PreferenceStore seed(file_);
    for (const auto& [key, value] : seeded) seed.SetInt(key, value);
  }
  // Read after the seeding store has closed, so its writes are complete and the bytes are a fair
  // baseline.
  const std::string bytesBefore = ReadFile(file_);

  // Both objects sit in optionals so that the test can close them by hand before it compares the
  // file.
  std::optional<RawDb> other(std::in_place);
  std::optional<PreferenceStore> store(c.open(file_, *other));
  EXPECT_EQ(store->IsReadOnly(), c.expectReadOnly);
  EXPECT_EQ(store->GetInt("level", 0), 3);
  EXPECT_EQ(store->All(), seeded);

  // An existing key, a new one and one with a line break: refusal must not depend on whether the
  // write would update or insert.
  for (const std::string key : {"level", "new key", "line\nbreak"}) {
    SCOPED_TRACE(key);
    const std::string message = RefusalMessage([&] { store->SetInt(key, 9); });
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one log line: " << message;
    EXPECT_EQ(message.find("prefs: [" + file_.string() + "] cannot write \""), 0u) << message;
    EXPECT_NE(message.find(c.sqliteWhy), std::string::npos) << message;
  }
  // The line break appears in the message as the four characters \x0a, which keeps the message on
  // one line and still shows which key it was.
  EXPECT_NE(RefusalMessage([&] { store->SetInt("line\nbreak", 9); }).find("\"line\\x0abreak\""),
            std::string::npos);
  EXPECT_EQ(store->All(), seeded);

  // Closing the second connection also rolls back the transaction it may hold, so the bytes are
  // compared with no lock or open store left.
  store.reset();
  other.reset();
  EXPECT_EQ(ReadFile(file_), bytesBefore);
  // The write-protected case leaves the file at 0444 and the folder at 0555. Write permission is
  // given back so that the last open is an ordinary one.
  fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(PreferenceStore(file_).All(), seeded);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsRefusal,
    ::testing::Values(RefusalCase{"OpenedReadOnly", false, true,
                                  "attempt to write a readonly database",
                                  [](const fs::path& file, RawDb&) {
                                    // The file and folder stay writable here, so the refusal comes
                                    // from the access mode alone.
                                    return PreferenceStore(file, PreferenceAccess::kReadOnly);
                                  }},
                      // The folder keeps its search bit (0555, not 0444): without it nobody but
                      // root could reach the file to read it either.
                      RefusalCase{"WriteProtectedFileAndFolder", true, true,
                                  "attempt to write a readonly database",
                                  [](const fs::path& file, RawDb&) {
                                    fs::permissions(file, fs::perms(0444));
                                    fs::permissions(file.parent_path(), fs::perms(0555));
                                    // The default access is asked for, yet the open must succeed
                                    // and report itself read-only instead of throwing.
                                    return PreferenceStore(file);
                                  }},
                      // Another program holds the write lock longer than the store waits for it.
                      RefusalCase{"WriteLockedByAnotherProgram", false, false, "database is locked",
                                  [](const fs::path& file, RawDb& other) {
                                    // The store opens before the lock is taken, so the open cannot
                                    // be what fails. BEGIN IMMEDIATE then holds the write lock but
                                    // still lets others read, which is why the reads succeed and
                                    // IsReadOnly() stays false.
                                    PreferenceStore store(file);
                                    other = RawDb(file);
                                    other.Exec("BEGIN IMMEDIATE");
                                    return store;
                                  }}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(PrefsFile, ValuesOutsideThe32BitRangeReadAsAbsentAndAreLeftAlone) {
  // The first two lie one step outside the int range at either end, and the third is the largest
  // 64-bit integer. The rest are a real, a text and a blob.
  const std::vector<std::string> oddValues = {
      "2147483648", "-2147483649", "9223372036854775807", "1.5", "'twelve'", "x'01'",
  };
  for (const std::string& literal : oddValues) {
    SCOPED_TRACE(literal);
    // Each value starts from a new file, since the write at the end of the previous round replaced
    // the odd row.
    fs::remove(file_);
    PreferenceStore(file_).SetInt("fine", 1);
    RawDb(file_).Exec("INSERT INTO prefs VALUES('odd', " + literal + ")");
    // quote() shows the type as well as the value, for example 'twelve' for text and X'01' for a
    // blob, so a silent conversion would show up as a difference.
    const std::string rawBefore =
        RawDb(file_).Scalar("SELECT quote(value) FROM prefs WHERE key='odd'");
    {
      PreferenceStore store(file_);
      EXPECT_EQ(store.GetInt("odd", -7), -7);
      EXPECT_FALSE(store.HasKey("odd"));
      EXPECT_EQ(store.All(), (Entries{{"fine", 1}}));
    }
    EXPECT_EQ(RawDb(file_).Scalar("SELECT quote(value) FROM prefs WHERE key='odd'"), rawBefore);

    PreferenceStore store(file_);
    store.SetInt("odd", 5);  // a write replaces the unreadable row
    EXPECT_EQ(store.GetInt("odd", -7), 5);
  }
}

TEST_F(PrefsFile, OpeningWhatIsNotAPreferenceStoreThrowsNamingThePathAndTouchesNothing) {
  struct Case {
    const char* name;
    // Sets up the obstacle inside the test's folder and returns the path that the store is then
    // asked to open.
    std::function<fs::path(const fs::path& dir)> arrange;
    PreferenceAccess access;
    const char* why;
  };
  const std::vector<Case> cases = {
      {"text file",
       [](const fs::path& dir) {
         std::ofstream(dir / "notes.db") << "level=3\ncoins=50\nnot a database, but long enough "
                                            "for SQLite to read a header from it\n";
         return dir / "notes.db";
       },
       PreferenceAccess::kReadWrite, "file is not a database"},
      {"folder that cannot be created",
       [](const fs::path& dir) {
         std::ofstream(dir / "blocker") << "a file where the folder should go";
         return dir / "blocker" / "prefs.db";
       },
       PreferenceAccess::kReadWrite, "cannot create the folder"},
      {"path is a folder",
       [](const fs::path& dir) {
         fs::create_directory(dir / "folder.db");
         return dir / "folder.db";
       },
       PreferenceAccess::kReadWrite, "unable to open database file"},
      {"another program's prefs table",
       [](const fs::path& dir) {
         sqlite3* db = nullptr;
         sqlite3_open((dir / "other.db").c_str(), &db);
         // The table has the expected name but other columns, so the open itself must notice the
         // mismatch and not leave it to the first read or write.
         sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, amount INTEGER)", nullptr, nullptr,
                      nullptr);
         sqlite3_close(db);
         return dir / "other.db";
       },
       PreferenceAccess::kReadWrite, "no such column"},
      {"read-only open of a missing file", [](const fs::path& dir) { return dir / "missing.db"; },
       PreferenceAccess::kReadOnly, "unable to open database file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = c.arrange(dir_);
    // Taken before the attempt, so the checks below can tell a file that was already there from
    // one the failed open left behind.
    const bool existed = fs::exists(path);
    const std::string bytesBefore = existed && fs::is_regular_file(path) ? ReadFile(path) : "";
    const std::string message = RefusalMessage([&] { PreferenceStore store(path, c.access); });
    EXPECT_EQ(message.find("prefs: [" + path.string() + "] cannot open: "), 0u) << message;
    EXPECT_NE(message.find(c.why), std::string::npos) << message;
    // This matters most for "missing.db" and the blocked folder: a refused open must not create
    // what was missing.
    EXPECT_EQ(fs::exists(path), existed);
    if (existed && fs::is_regular_file(path)) {
      EXPECT_EQ(ReadFile(path), bytesBefore);
    }
  }
}

// Sets or unsets environment variables for one scope.
class ScopedEnv {
 public:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The old value is copied into a string at once, because the pointer from getenv may stop
    // being valid when the variable changes.
    saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
    // Null and "" differ here: null removes the variable, while an empty string leaves it set but
    // empty.
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // Going backwards matters when one name is set twice: the value saved first, from before the
    // scope, is then restored last.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(PrefsDefaultPath, FollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* expected;  // nullptr: throws
  };
  const Case cases[] = {
      {"/data/user", "/home/ann", "/data/user/finishline/prefs.db"},
      {nullptr, "/home/ann", "/home/ann/.local/share/finishline/prefs.db"},
      {"", "/home/ann", "/home/ann/.local/share/finishline/prefs.db"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/finishline/prefs.db"},
      {"/data/user", nullptr, "/data/user/finishline/prefs.db"},
      {nullptr, nullptr, nullptr},
      {"", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdgDataHome ? c.xdgDataHome : "(unset)") +
                 " HOME=" + (c.home ? c.home : "(unset)"));
    // Declared inside the loop, so each case's variables are restored before the next case saves
    // and sets its own.
    ScopedEnv env;
    env.Set("XDG_DATA_HOME", c.xdgDataHome);
    env.Set("HOME", c.home);
    if (c.expected != nullptr) {
      // XDG_DATA_HOME counts when it holds an absolute path. Empty or relative values such as
      // "relative/data" fall back to HOME plus .local/share, and with neither variable usable the
      // call throws.
      EXPECT_EQ(DefaultPreferencePath(), fs::path(c.expected));
      continue;
    }
    const std::string message = RefusalMessage([] { DefaultPreferencePath(); });
    EXPECT_NE(message.find("set XDG_DATA_HOME or HOME"), std::string::npos) << message;
  }
}

// A child process opens the store, writes, and kills itself with SIGKILL the moment SetInt
// returns: no destructor, no close, no exit handlers run. Whatever the parent then reads was
// on disk when the call returned. (The parent holds no connection across the fork.)
TEST_F(PrefsFile, AWriteThatReturnedSurvivesTheProcessBeingKilled) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  // The child must not leave this block by returning, or it would carry on with the test run as a
  // second process. Each way out therefore ends it: the kill, or _exit, which skips exit handlers.
  if (child == 0) {
    try {
      PreferenceStore store(file_);
      for (int i = 1; i <= 20; ++i) store.SetInt("progress", i);
      store.SetInt("unlocked", 4242);
      raise(SIGKILL);
    } catch (...) {
      // Code 3 means that the store threw and 4 that the child outlived its own kill, so the
      // failure message below tells the two apart.
      _exit(3);
    }
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the child did not reach its kill; exit status " << WEXITSTATUS(status);

  PreferenceStore store(file_);
  // Of the twenty writes to "progress" the last must be there, along with "unlocked", which was
  // written immediately before the kill.
  EXPECT_EQ(store.All(), (Entries{{"progress", 20}, {"unlocked", 4242}}));
  store.SetInt("progress", 21);  // the killed writer left no lock or hot journal behind
  EXPECT_EQ(store.GetInt("progress", 0), 21);
}

}  // namespace
}  // namespace engine
