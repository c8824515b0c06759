#pragma once
// The interface part of a frame, drawn over the scene in screen pixels: every active image,
// text, slider and button of the scene in scene order, and the primitives the ads views use.

#include <map>
#include <string>

#include "platform/engine/scene/scene.h"
#include "platform/render/gl_program.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/text_shaper.h"

namespace render {

/// Screen pixels, from the top left corner.
struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
};
struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
};
enum class Align { Start, Center, End };

class UiPass {
 public:
  UiPass(bool es, SpriteCache& sprites, TextShaper& shaper);
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  /// Sets up blending and the screen's pixel space for the calls below.
  void Begin(int width, int height);
  /// Draws the scene's interface.
  void DrawInterface(const engine::Scene& scene);
  void Quad(const PixelRect& rect, const Texture& texture, const Rgba& color);
  void Fill(const PixelRect& rect, const Rgba& color) { Quad(rect, sprites_.white(), color); }
  /// One text in `rect`, `pixelSize` high, shrunk to fit the rectangle's width.
  void Label(const std::string& text, const PixelRect& rect, float pixelSize, const Rgba& color,
             Align horizontal, Align vertical);
  /// Ends the frame: textures of texts not drawn for a while are let go.
  void End();

  int width() const { return width_; }
  int height() const { return height_; }
  SpriteCache& sprites() { return sprites_; }

 private:
  struct CachedText {
    Texture texture;
    long lastFrame = 0;
  };
  const Texture& TextTexture(const std::string& text, int pixelSize);

  GlProgram program_;
  SpriteCache& sprites_;
  TextShaper& shaper_;
  GLuint vao_ = 0, vbo_ = 0;
  int width_ = 0, height_ = 0;
  long frame_ = 0;
  std::map<std::pair<std::string, int>, CachedText> texts_;
};

}  // namespace render
