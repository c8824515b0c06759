/*
 * Draws a frame in a fixed order into one target: the scene pass clears it and draws the 3D part,
 * then the interface and the ad views go on top. Reading and presenting use what the last draw
 * left there.
 */
#include "platform/render/renderer.h"

#include "platform/render/ads_views.h"

namespace render {

// ui_ is given sprites_ and shaper_, so both must stay declared before it in the class.
Renderer::Renderer(const GlContext& context, const std::filesystem::path& contentDir,
                   std::function<void(const std::string&)> log)
    : sprites_(contentDir / "sprites", std::move(log)),
      scene_(context.es()),
      ui_(context.es(), sprites_, shaper_) {}

void Renderer::Draw(const engine::Scene* scene, const ads::ScreenViews& ads, int width,
                    int height) {
  target_.Begin(width, height);
  scene_.Draw(scene, width, height);
  ui_.Begin(width, height);
  if (scene) ui_.DrawInterface(*scene);
  DrawAdViews(ui_, ads);
  ui_.End();
}

RgbaImage Renderer::Read() const {
  return {target_.width(), target_.height(), target_.ReadPixels()};
}

void Renderer::Present(const GlContext& context) const {
  int w = 0, h = 0;
  context.DrawableSize(w, h);
  target_.PresentToWindow(w, h);
}

}  // namespace render

namespace render {

void Renderer::Finish() const {
  glFinish();
}

}  // namespace render
