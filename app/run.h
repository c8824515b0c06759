#pragma once
// One headless run with every layer wired in: the game's components, the ads SDK's host and
// the vehicle commands. The executable and the scenario tests both run scripts through this.

#include <ostream>

#include "app/runner.h"

namespace app {

class AdsHost;

/// Adds every layer's part to a runner: the vehicle and screenshot commands, the localization
/// package. The runner's ads host is `ads`. Run and play both wire their runner with this.
void WireLayers(Runner& runner, AdsHost& ads, const RunOptions& options);

/// Runs `options.script`; returns the runner's exit status (0 done, 2 script or content error).
int Run(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
