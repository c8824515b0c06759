/*
 * Points the localization package at the run's content folder through a start hook, before the
 * first scene starts, and reports its current language in full dumps.
 */
#include "app/localization_host.h"

#include "app/runner.h"
#include "platform/localization/localization.h"

namespace app {

void AddLocalization(Runner& runner, const std::filesystem::path& contentDir) {
  runner.AddStartHook(
      [contentDir](Runner&) { localization::Localization::Get().Reset(contentDir.string()); });
  runner.AddDumpHook([](engine::Json& state) {
    state["localization"] = {{"language", localization::CurrentLanguage()}};
  });
}

}  // namespace app
