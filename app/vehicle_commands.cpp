/*
 * Registers three script commands in two stages. The outer lambda checks the words and converts
 * the numbers, throwing CommandError on bad ones; the lambda it returns holds the converted values
 * and acts when the runner calls it. Whatever depends on the running scene is therefore left to
 * the inner one.
 */
#include "app/vehicle_commands.h"

#include <cmath>

#include "app/runner.h"
#include "platform/engine/core/math.h"
#include "platform/engine/physics/teleport.h"
#include "platform/vehicle/camera_input.h"
#include "platform/vehicle/driving_input.h"
#include "platform/vehicle/global_settings.h"

namespace app {

void AddVehicleCommands(Runner& runner) {
  runner.AddStartHook([](Runner&) {
    vehicle::DrivingInput::Reset();
    vehicle::GlobalSettings::Get().Reset();
  });
  runner.commands().Add("input", [](const CommandArgs& a) -> Command {
    a.Expect(2, 2, "input throttle|brake|steer|tilt VALUE");
    const auto kind = vehicle::DrivingInput::ParseKind(a[0]);
    if (!kind)
      throw CommandError("unknown input \"" + a[0] + "\"; use throttle, brake, steer or tilt");
    const double value = a.Number(1);
    // Checked as a double, before the narrowing to float below.
    if (value < -1 || value > 1) throw CommandError("an input value lies in -1..1");
    return [kind, value](Runner&) { vehicle::DrivingInput::Set(*kind, static_cast<float>(value)); };
  });
  runner.commands().Add("teleport", [](const CommandArgs& a) -> Command {
    a.Expect(4, 4, "teleport PATH X Y Z");
    const std::string path = a[0];
    double xyz[3];
    for (size_t i = 0; i < 3; ++i) {
      xyz[i] = a.Number(i + 1);
      // The negated comparison also refuses NaN, for which every ordered comparison is false.
      if (!(std::abs(xyz[i]) <= engine::kMaxWorldCoordinate))
        throw CommandError("\"" + a[i + 1] + "\" is beyond the world: a position lies within " +
                           "+-100000 m on each axis");
    }
    const engine::Vec3 to{static_cast<float>(xyz[0]), static_cast<float>(xyz[1]),
                          static_cast<float>(xyz[2])};
    // Only the path is captured; the object is looked up when the command runs.
    return [path, to](Runner& r) { engine::Teleport(r.Resolve(path), to); };
  });
  runner.commands().Add("camera", [](const CommandArgs& a) -> Command {
    const char* usage = "camera change | camera drag DX DY";
    // Guarantees that a[0] exists; each form then checks its own exact count.
    a.Expect(1, 3, usage);
    if (a[0] == "change") {
      a.Expect(1, 1, "camera change");
      return [](Runner& r) {
        // Whether a follow camera is active shows only at run time, and its absence is traced
        // without failing the command.
        if (!vehicle::RequestCameraChange()) r.engine().Trace("camera: no follow camera is active");
      };
    }
    if (a[0] == "drag") {
      a.Expect(3, 3, "camera drag DX DY");
      const auto dx = static_cast<float>(a.Number(1)), dy = static_cast<float>(a.Number(2));
      return [dx, dy](Runner& r) {
        if (!vehicle::DragCamera(dx, dy)) r.engine().Trace("camera: no follow camera is active");
      };
    }
    throw CommandError("unknown camera word \"" + a[0] + "\"; usage: " + usage);
  });
}

}  // namespace app
