#include "app/screenshot_command.h"

#include <filesystem>
#include <memory>

#include "app/ads_host.h"
#include "app/runner.h"
#include "platform/render/renderer.h"

namespace app {

namespace {

/// The offscreen context and renderer of one run, made at its first screenshot.
struct Offscreen {
  std::unique_ptr<render::GlContext> context;
  std::unique_ptr<render::Renderer> renderer;
};

}  // namespace

void AddScreenshotCommand(Runner& runner, AdsHost& ads) {
  auto offscreen = std::make_shared<Offscreen>();
  runner.commands().Add("screenshot", [offscreen, &ads](const CommandArgs& a) -> Command {
    a.Expect(1, 1, "screenshot FILE");
    const std::string file = a[0];
    return [offscreen, &ads, file](Runner& r) {
      const int width = r.options().screenWidth, height = r.options().screenHeight;
      try {
        if (!offscreen->renderer) {
          // The window's own framebuffer is never drawn: frames go to the renderer's target.
          offscreen->context = std::make_unique<render::GlContext>(render::ContextOptions{16, 16});
          engine::Log& log = r.engine().log();
          offscreen->renderer = std::make_unique<render::Renderer>(
              *offscreen->context, r.options().content,
              [&log](const std::string& line) { log.Write(line); });
        }
        offscreen->renderer->Draw(r.engine().activeScene(), ads.sdk().Views(), width, height);
      } catch (const render::RenderError& e) {
        throw CommandError(std::string("screenshot: ") + e.what());
      }
      std::string error;
      // A folder that is not there yet is made, as for any output file of a run.
      const std::filesystem::path parent = std::filesystem::path(file).parent_path();
      std::error_code ec;
      if (!parent.empty()) std::filesystem::create_directories(parent, ec);
      if (!render::WritePng(file, offscreen->renderer->Read(), error))
        throw CommandError("screenshot: cannot write \"" + file + "\": " + error);
      r.engine().Trace("screenshot: " + file);
    };
  });
}

}  // namespace app
