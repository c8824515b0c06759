#pragma once
// The run script's `screenshot FILE`: renders the current frame offscreen (SDL's offscreen
// driver, EGL) at the run's screen size and writes it as a PNG. The GL context is made at the
// first screenshot, so runs without one never touch the GPU stack.

namespace app {

class AdsHost;
class Runner;

void AddScreenshotCommand(Runner& runner, AdsHost& ads);

}  // namespace app
