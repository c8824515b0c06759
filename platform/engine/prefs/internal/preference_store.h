#pragma once
#ifndef FINISHLINE_ENGINE_INTERNAL
#error \
    "platform/engine/prefs/internal/preference_store.h is internal to the platform; game code includes only the engine's public headers"
#endif
// The preference store: 32-bit integers under text keys, kept in one SQLite table
// `prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)`, so a person can inspect the file with
// the sqlite3 shell.
//
// Every write is its own transaction and is on disk when SetInt returns: a process killed right
// after a write, or a power cut, loses nothing. A write the store refuses throws PreferenceError
// and leaves the store as it was.
//
// Threads: main loop only. A store is one SQLite connection opened without its own locking;
// never share one between threads, and never use one across a fork.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/core/errors.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class PreferenceAccess {
  /// Read and write; the file and its folder are created when missing. A file that cannot be
  /// opened for writing is opened read-only instead (reads work, writes throw).
  kReadWrite,
  /// Never write and never create anything; every SetInt throws.
  kReadOnly,
};

class PreferenceStore {
 public:
  /// Longest key a write accepts, in bytes of UTF-8.
  static constexpr std::size_t kMaxKeyBytes = 1024;

  /// Opens the database file at `path`, always as a plain file name: "file:x?mode=memory" and
  /// ":memory:" are files of those names (relative to the working folder).
  /// Throws PreferenceError naming the path when the file is not an SQLite database, holds a
  /// `prefs` table of another shape, or cannot be opened at all, or when its folder cannot be
  /// created.
  explicit PreferenceStore(const std::filesystem::path& path,
                           PreferenceAccess access = PreferenceAccess::kReadWrite);

  /// A private store in memory, gone when the store is destroyed; for tests and tools.
  static PreferenceStore InMemory();

  PreferenceStore(PreferenceStore&&) noexcept;
  PreferenceStore& operator=(PreferenceStore&&) noexcept;
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  ~PreferenceStore();

  /// The value under `key`, or `defaultValue` when there is none.
  ///
  /// A row whose value is not an integer in the 32-bit range (a hand-edited file) counts as
  /// absent for every read: GetInt gives the default, HasKey is false, All skips it. Reads
  /// never change such a row; SetInt replaces it.
  ///
  /// Throws PreferenceError when SQLite cannot read the file (I/O error, locked): giving the
  /// default there would let the game overwrite real progress with it.
  int GetInt(std::string_view key, int defaultValue) const;
  bool HasKey(std::string_view key) const;

  /// Stores `value` under `key` (any UTF-8 text up to kMaxKeyBytes, the empty key included),
  /// durably, in one transaction. Throws PreferenceError, changing nothing, when the store
  /// refuses: read-only file, full disk, a key that is too long or not UTF-8, any SQLite error.
  void SetInt(std::string_view key, int value);

  /// Every readable key and value, sorted by key (byte order of the UTF-8), for the state dump.
  std::vector<std::pair<std::string, int>> All() const;

  /// True when the store was opened read-only or fell back to read-only.
  bool IsReadOnly() const noexcept { return readOnly_; }

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const noexcept;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const noexcept;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

  struct MemoryTag {};
  explicit PreferenceStore(MemoryTag);
  void OpenFile(const std::filesystem::path& path, PreferenceAccess access);
  void PrepareStatements();
  bool Configure(bool writable);
  Statement Prepare(const char* sql) const;
  void CheckOpen() const;
  std::optional<int> Read(std::string_view key) const;
  [[noreturn]] void ThrowSqlite(const std::string& what) const;
  [[noreturn]] void ThrowOpen(std::string_view why) const;

  std::string label_;  // the path as messages show it
  bool readOnly_ = false;
  // The connection is declared first so it is closed after the statements are finalized.
  std::unique_ptr<sqlite3, CloseDatabase> db_;
  Statement select_;
  Statement upsert_;
  Statement selectAll_;
};

/// Where the game keeps its preferences: $XDG_DATA_HOME/finishline/prefs.db, else
/// $HOME/.local/share/finishline/prefs.db. An empty or relative XDG_DATA_HOME is ignored, as
/// the XDG rules say. Throws PreferenceError when neither variable gives an absolute folder.
std::filesystem::path DefaultPreferencePath();

}  // namespace engine
