#pragma once
// The renderer: draws a frame of the active scene (the 3D part through the first active camera,
// then the interface), then the ads SDK's views, into a multisampled frame target. It reads the
// engine's state after the late pass and writes nothing back. Needs a current GL context.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/screen_views.h"
#include "platform/engine/scene/scene.h"
#include "platform/render/frame_target.h"
#include "platform/render/gl_context.h"
#include "platform/render/image_file.h"
#include "platform/render/scene_pass.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/text_shaper.h"
#include "platform/render/ui_pass.h"

namespace render {

class Renderer {
 public:
  /// Sprites come from `contentDir`/sprites; `log` gets a line per sprite that cannot be read.
  /// Throws RenderError (shaders, fonts).
  Renderer(const GlContext& context, const std::filesystem::path& contentDir,
           std::function<void(const std::string&)> log);

  /// Draws one frame of `scene` (may be null) and the ads views at `width` x `height` pixels.
  void Draw(const engine::Scene* scene, const ads::ScreenViews& ads, int width, int height);
  /// The frame last drawn, RGBA8, top row first.
  RgbaImage Read() const;
  /// Shows the frame last drawn in the window, scaled to its drawable size.
  void Present(const GlContext& context) const;
  /// Waits until the GPU has done every command given (benchmarks).
  void Finish() const;

 private:
  SpriteCache sprites_;
  TextShaper shaper_;
  ScenePass scene_;
  UiPass ui_;
  FrameTarget target_;
};

}  // namespace render
