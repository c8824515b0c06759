#pragma once
// The runner's words for the physics and vehicle layers: `input`, `teleport` and `camera`.

namespace app {
class Runner;
/// Adds the commands, and resets the process's held input and vehicle settings at the start of
/// every run, so one run never inherits another's.
void AddVehicleCommands(Runner& runner);
}  // namespace app
