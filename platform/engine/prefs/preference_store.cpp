#include "platform/engine/prefs/internal/preference_store.h"

#include <sqlite3.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/engine/core/internal/utf8.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// How long a write waits for another connection's lock (a person reading the file with the
// sqlite3 shell) before it is refused. Long enough to ride out a query, short enough that the
// main loop never stalls for more than a few frames.
constexpr int kBusyTimeoutMs = 200;

// Durability. Rollback journal in TRUNCATE mode with synchronous=FULL: a commit syncs the
// journal and the database, and then truncates the journal and syncs that too, so once
// sqlite3_step returns the write survives a killed process and a power cut. DELETE mode would
// need a sync of the folder after unlinking the journal for the same guarantee, and WAL mode
// cannot open a read-only database in a read-only folder once its side files are gone (and adds
// two side files a person inspecting the store has to know about). TRUNCATE leaves one empty
// prefs.db-journal next to the database.
constexpr const char* kWritableSetup =
    "PRAGMA journal_mode = TRUNCATE;"
    "PRAGMA synchronous = FULL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);";

constexpr const char* kSelectSql = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
// BINARY so the order is the byte order of the UTF-8 even if someone re-declared the column.
constexpr const char* kSelectAllSql = "SELECT key, value FROM prefs ORDER BY key COLLATE BINARY";

// Keys go into messages (and from there into one-line log entries): escape what would break
// the line or the quotes, and cut long keys at a character boundary.
std::string QuoteKey(std::string_view key) {
  constexpr std::size_t kShown = 64;
  std::size_t end = key.size();
  bool cut = false;
  if (end > kShown) {
    end = kShown;
    while (end > 0 && (static_cast<unsigned char>(key[end]) & 0xC0) == 0x80) --end;
    cut = true;
  }
  std::string out = "\"";
  for (std::size_t i = 0; i < end; ++i) {
    const auto c = static_cast<unsigned char>(key[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (cut) out += "...";
  out += '"';
  return out;
}

// A default-constructed string_view has a null data pointer, which SQLite would bind as NULL
// rather than as the empty key.
void BindKey(sqlite3_stmt* statement, std::string_view key) {
  static constexpr char kEmpty[] = "";
  const char* text = key.data() != nullptr ? key.data() : kEmpty;
  sqlite3_bind_text64(statement, 1, text, key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The value of column `index` when it is an integer in the 32-bit range.
std::optional<int> ReadInt(sqlite3_stmt* statement, int index) {
  if (sqlite3_column_type(statement, index) != SQLITE_INTEGER) return std::nullopt;
  const sqlite3_int64 value = sqlite3_column_int64(statement, index);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// Leaves a cached statement ready for the next call, however the current one ends. Resetting
// also ends the statement's implicit transaction, so a read holds no lock afterwards.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;
  ~ResetOnExit() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }

 private:
  sqlite3_stmt* statement_;
};

constexpr const char* kMemoryName = ":memory:";

// The name SQLite is given for a file: always a plain file name. This build of SQLite reads a
// name that starts with "file:" as a URI (whose query can ask for a database in memory, or other
// modes), and ":memory:" as no file at all, so a relative path is given as "./path", which
// starts with neither. An absolute path starts with '/'.
std::string SqliteFileName(const fs::path& path) {
  return path.is_absolute() ? path.string() : "./" + path.string();
}

bool IsPermissionError(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

}  // namespace

void PreferenceStore::CloseDatabase::operator()(sqlite3* db) const noexcept {
  // The _v2 form defers the close until every statement is finalized, whatever the order.
  sqlite3_close_v2(db);
}

void PreferenceStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const noexcept {
  sqlite3_finalize(statement);
}

PreferenceStore::PreferenceStore(const std::filesystem::path& path, PreferenceAccess access)
    : label_(path.string()) {
  if (label_.empty()) throw PreferenceError("prefs: no preference file named");
  OpenFile(path, access);
  PrepareStatements();
}

PreferenceStore::PreferenceStore(MemoryTag) : label_(":memory:") {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(
      kMemoryName, &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  db_.reset(raw);
  if (rc != SQLITE_OK || !Configure(true)) ThrowOpen(sqlite3_errmsg(db_.get()));
  PrepareStatements();
}

void PreferenceStore::PrepareStatements() {
  // Preparing every statement now checks the table's shape at open, not at the first write.
  select_ = Prepare(kSelectSql);
  upsert_ = Prepare(kUpsertSql);
  selectAll_ = Prepare(kSelectAllSql);
}

PreferenceStore PreferenceStore::InMemory() {
  return PreferenceStore(MemoryTag{});
}

PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;
PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::OpenFile(const std::filesystem::path& path, PreferenceAccess access) {
  const std::string name = SqliteFileName(path);
  const auto open = [&](int flags) {
    sqlite3* raw = nullptr;
    // SQLite hands back a connection even when the open fails; it carries the message.
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);
    return rc;
  };

  std::string firstError;
  if (access == PreferenceAccess::kReadWrite) {
    const fs::path folder = path.parent_path();
    if (!folder.empty()) {
      std::error_code error;
      fs::create_directories(folder, error);
      if (error) ThrowOpen("cannot create the folder " + folder.string() + ": " + error.message());
    }
    int rc = open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (rc == SQLITE_OK && Configure(true)) {
      // SQLite itself opens a write-protected file read-only instead of failing.
      readOnly_ = sqlite3_db_readonly(db_.get(), "main") == 1;
      return;
    }
    rc = sqlite3_errcode(db_.get());
    firstError = sqlite3_errmsg(db_.get());
    if (!IsPermissionError(rc)) ThrowOpen(firstError);
  }

  if (open(SQLITE_OPEN_READONLY) == SQLITE_OK && Configure(false)) {
    readOnly_ = true;
    return;
  }
  ThrowOpen(firstError.empty() ? sqlite3_errmsg(db_.get()) : firstError);
}

bool PreferenceStore::Configure(bool writable) {
  sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
  if (!writable) return true;  // nothing to set up: the statements check the table
  return sqlite3_exec(db_.get(), kWritableSetup, nullptr, nullptr, nullptr) == SQLITE_OK;
}

PreferenceStore::Statement PreferenceStore::Prepare(const char* sql) const {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  Statement statement(raw);
  if (rc != SQLITE_OK) ThrowOpen(sqlite3_errmsg(db_.get()));
  return statement;
}

void PreferenceStore::ThrowOpen(std::string_view why) const {
  throw PreferenceError("prefs: [" + label_ + "] cannot open: " + std::string(why));
}

void PreferenceStore::ThrowSqlite(const std::string& what) const {
  throw PreferenceError("prefs: [" + label_ + "] cannot " + what + ": " +
                        sqlite3_errmsg(db_.get()));
}

void PreferenceStore::CheckOpen() const {
  if (!db_) throw PreferenceError("prefs: store used after it was moved from");
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  return Read(key).value_or(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return Read(key).has_value();
}

std::optional<int> PreferenceStore::Read(std::string_view key) const {
  CheckOpen();
  sqlite3_stmt* statement = select_.get();
  ResetOnExit reset(statement);
  BindKey(statement, key);
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) return ReadInt(statement, 0);
  if (rc == SQLITE_DONE) return std::nullopt;
  ThrowSqlite("read " + QuoteKey(key));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  CheckOpen();
  if (FirstInvalidUtf8(key)) {
    throw PreferenceError("prefs: [" + label_ + "] cannot write " + QuoteKey(RepairUtf8(key)) +
                          ": the key is not UTF-8 text");
  }
  if (key.size() > kMaxKeyBytes) {
    throw PreferenceError("prefs: [" + label_ + "] cannot write " + QuoteKey(key) +
                          ": the key is " + std::to_string(key.size()) +
                          " bytes, longer than the " + std::to_string(kMaxKeyBytes) + " allowed");
  }
  sqlite3_stmt* statement = upsert_.get();
  ResetOnExit reset(statement);
  BindKey(statement, key);
  sqlite3_bind_int(statement, 2, value);
  // No explicit transaction is open on this connection, so this one statement commits (or,
  // failing, rolls back) on its own before sqlite3_step returns.
  if (sqlite3_step(statement) != SQLITE_DONE) ThrowSqlite("write " + QuoteKey(key));
}

std::vector<std::pair<std::string, int>> PreferenceStore::All() const {
  CheckOpen();
  sqlite3_stmt* statement = selectAll_.get();
  ResetOnExit reset(statement);
  std::vector<std::pair<std::string, int>> entries;
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    if (sqlite3_column_type(statement, 0) != SQLITE_TEXT) continue;  // hand-edited NULL or blob
    const std::optional<int> value = ReadInt(statement, 1);
    if (!value) continue;
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, 0));
    entries.emplace_back(std::string(text != nullptr ? text : "", size), *value);
  }
  if (rc != SQLITE_DONE) ThrowSqlite("read the preferences");
  return entries;
}

std::filesystem::path DefaultPreferencePath() {
  const auto absoluteFolder = [](const char* name) -> std::optional<fs::path> {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    fs::path folder(value);
    if (!folder.is_absolute()) return std::nullopt;
    return folder;
  };
  if (auto data = absoluteFolder("XDG_DATA_HOME")) return *data / "finishline" / "prefs.db";
  if (auto home = absoluteFolder("HOME")) {
    return *home / ".local" / "share" / "finishline" / "prefs.db";
  }
  throw PreferenceError(
      "prefs: cannot find the user's data folder: set XDG_DATA_HOME or HOME to an absolute "
      "folder, or name a preference file");
}

}  // namespace engine
