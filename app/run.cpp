/*
 * Assembles a scripted run in order: component types, then the runner, its ads host and the
 * layers' commands and hooks, all in place before Runner::Run compiles the script.
 */
#include "app/run.h"

#include "app/ads_host.h"
#include "app/components.h"
#include "app/localization_host.h"
#include "app/screenshot_command.h"
#include "app/vehicle_commands.h"

namespace app {

void WireLayers(Runner& runner, AdsHost& ads, const RunOptions& options) {
  AddVehicleCommands(runner);
  AddLocalization(runner, options.content);
  AddScreenshotCommand(runner, ads);
}

int Run(const RunOptions& options, std::ostream& out, std::ostream& err) {
  RegisterAllComponents();
  Runner runner(options, out, err);
  AdsHost ads(runner);
  WireLayers(runner, ads, options);
  return runner.Run();
}

}  // namespace app
