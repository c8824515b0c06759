// Cost of the preference store's calls. A file-backed write is dominated by its syncs (the
// price of "a write that returned is on disk"); the in-memory write shows what SQLite itself
// costs per call.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/engine/prefs/internal/preference_store.h"

namespace {

namespace fs = std::filesystem;

// A private folder for one benchmark's database, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "prefs_bench.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A store holding the handful of keys a game keeps (levels, coins, options).
void Fill(engine::PreferenceStore& store) {
  for (int i = 0; i < 50; ++i) store.SetInt("level." + std::to_string(i), i);
}

void BM_SetIntFile(benchmark::State& state) {
  TempFolder folder;
  engine::PreferenceStore store(folder.path() / "prefs.db");
  Fill(store);
  int value = 0;
  for (auto _ : state) store.SetInt("level.7", ++value);
}
BENCHMARK(BM_SetIntFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SetIntMemory(benchmark::State& state) {
  engine::PreferenceStore store = engine::PreferenceStore::InMemory();
  Fill(store);
  int value = 0;
  for (auto _ : state) store.SetInt("level.7", ++value);
}
BENCHMARK(BM_SetIntMemory);

void BM_GetIntFile(benchmark::State& state) {
  TempFolder folder;
  engine::PreferenceStore store(folder.path() / "prefs.db");
  Fill(store);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("level.7", -1));
}
BENCHMARK(BM_GetIntFile);

void BM_GetIntMissingFile(benchmark::State& state) {
  TempFolder folder;
  engine::PreferenceStore store(folder.path() / "prefs.db");
  Fill(store);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("level.missing", -1));
}
BENCHMARK(BM_GetIntMissingFile);

}  // namespace

// main() comes from benchmark_main.
