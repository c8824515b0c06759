// libFuzzer harness: any bytes as a run script, split and compiled against every command the
// runner knows (the engine's, the ads SDK's and the vehicle package's), as a run checks a script
// before anything runs. A script error is the expected answer; anything else is a fault.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/ads_host.h"
#include "app/components.h"
#include "app/runner.h"
#include "app/script.h"
#include "app/vehicle_commands.h"

namespace {

/// One runner for the process: compiling needs its command table, never its engine.
app::Runner& CompilingRunner() {
  static std::ostringstream out, err;
  static app::Runner runner = [] {
    app::RegisterAllComponents();
    return app::Runner(app::RunOptions{}, out, err);
  }();
  static app::AdsHost ads(runner);
  static const bool vehicle = (app::AddVehicleCommands(runner), true);
  (void)vehicle;
  return runner;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  app::Runner& runner = CompilingRunner();
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    runner.Compile(app::Script::Parse(text, "fuzz.script"));
  } catch (const app::ScriptError&) {
  }
  return 0;
}
