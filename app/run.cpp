#include "app/run.h"

#include "app/ads_host.h"
#include "app/components.h"
#include "app/localization_host.h"
#include "app/screenshot_command.h"
#include "app/vehicle_commands.h"

namespace app {

int Run(const RunOptions& options, std::ostream& out, std::ostream& err) {
  RegisterAllComponents();
  Runner runner(options, out, err);
  AdsHost ads(runner);
  AddVehicleCommands(runner);
  AddLocalization(runner, options.content);
  AddScreenshotCommand(runner, ads);
  return runner.Run();
}

}  // namespace app
