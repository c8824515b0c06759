#pragma once
// Hosts the localization package in a run: its texts come from the run's content folder, each
// run starts in the package's default language, and the dump shows the current language.

#include <filesystem>

namespace app {

class Runner;

void AddLocalization(Runner& runner, const std::filesystem::path& contentDir);

}  // namespace app
