/*
 * Draws the interface as tinted, textured rectangles, one draw call each, later ones over earlier
 * ones. DrawInterface walks the laid-out items and sends images, slider bars and texts down to
 * Quad, directly or through Fill and Label. Quad relies on the program, vertex array and screen
 * size that Begin sets, so drawing belongs between Begin and End. Shaped texts are kept as
 * textures by string and pixel size, and the frame counter that Begin advances tells End which of
 * them have gone unused.
 */
#include "platform/render/ui_pass.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"

namespace render {

namespace {

// The unit square's corner doubles as the texture coordinate, so one vertex buffer serves every
// rectangle.
const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform vec4 uRect;  // x, y, width, height in clip space
out vec2 vUv;
void main() {
  vUv = aPosition.xy;
  gl_Position = vec4(uRect.xy + aPosition.xy * uRect.zw, 0.0, 1.0);
}
)";

// Multiplying texel by colour lets one shader do three jobs: tint a sprite, colour white text, and
// fill plainly from a white texture.
const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * uColor;
}
)";

/// Texts not drawn for this many frames give their texture back.
constexpr long kTextFrames = 120;

/// A text's place in its rectangle, horizontally and vertically.
std::pair<Align, Align> Alignment(engine::TextAlignment a) {
  using T = engine::TextAlignment;
  switch (a) {
    case T::TopLeft:
      return {Align::Start, Align::Start};
    case T::Top:
      return {Align::Center, Align::Start};
    case T::TopRight:
      return {Align::End, Align::Start};
    case T::Left:
      return {Align::Start, Align::Center};
    case T::Center:
      return {Align::Center, Align::Center};
    case T::Right:
      return {Align::End, Align::Center};
    case T::BottomLeft:
      return {Align::Start, Align::End};
    case T::Bottom:
      return {Align::Center, Align::End};
    case T::BottomRight:
      return {Align::End, Align::End};
  }
  // A value outside the nine named ones is centred.
  return {Align::Center, Align::Center};
}

}  // namespace

UiPass::UiPass(bool es, SpriteCache& sprites, TextShaper& shaper)
    : program_(kVertexShader, kFragmentShader, es), sprites_(sprites), shaper_(shaper) {
  // Two triangles covering the square from 0 to 1, with z unused.
  const float quad[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0};
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // The vertex array remembers this layout and its buffer, so Begin only has to bind the array.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
  glBindVertexArray(0);
}

// Needs the GL context still current, since the cached textures, buffer and vertex array are
// released here.
UiPass::~UiPass() {
  for (auto& [key, cached] : texts_) glDeleteTextures(1, &cached.texture.id);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void UiPass::Begin(int width, int height) {
  width_ = width;
  height_ = height;
  ++frame_;
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that the target's alpha builds up as coverage: over an opaque
  // pixel, a + 1 * (1 - a) stays 1, where the colour factors would lower it.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  glUniform1i(program_.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
}

void UiPass::Quad(const PixelRect& rect, const Texture& texture, const Rgba& color) {
  if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
  // Pixel space (top left origin) to clip space; the quad's v runs down the image.
  const float x = rect.x / width_ * 2 - 1, y = 1 - (rect.y + rect.height) / height_ * 2;
  const float w = rect.width / width_ * 2, h = rect.height / height_ * 2;
  // Starting at the top edge with a negative height puts v = 0 at the top. On an 800 x 600 screen,
  // the rectangle (200, 150, 400, 300) gives x = -0.5, y = -0.5, w = 1, h = 1, and uRect becomes
  // (-0.5, 0.5, 1, -1).
  glUniform4f(program_.Uniform("uRect"), x, y + h, w, -h);
  glUniform4f(program_.Uniform("uColor"), color.r, color.g, color.b, color.a);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glDrawArrays(GL_TRIANGLES, 0, 6);
}

// Shapes and uploads a text on first use, then answers from the cache. The reference stays valid
// while other texts are added, because map entries do not move, but only until End drops the
// entry.
const Texture& UiPass::TextTexture(const std::string& text, int pixelSize) {
  auto key = std::make_pair(text, pixelSize);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    const RgbaImage image = shaper_.Render(text, pixelSize);
    Texture t;
    // A text that yields no image is cached too, with its default texture, so it is not shaped
    // again every frame.
    if (image.width > 0) t = UploadTexture(image.width, image.height, image.pixels.data(), false);
    it = texts_.emplace(std::move(key), CachedText{t, frame_}).first;
  }
  it->second.lastFrame = frame_;
  return it->second.texture;
}

void UiPass::Label(const std::string& text, const PixelRect& rect, float pixelSize,
                   const Rgba& color, Align horizontal, Align vertical) {
  if (text.empty() || pixelSize < 1) return;
  int size = static_cast<int>(std::lround(pixelSize));
  const Texture* t = &TextTexture(text, size);
  if (t->id == 0) return;
  // The width is known only after shaping, so a text that is too wide is looked up twice per
  // frame, and both sizes stay cached. At size 40, a text 200 wide in a rectangle 100 wide is
  // redrawn at size 20. The floor of 6 means a long text can still overflow.
  if (t->width > rect.width && rect.width > 0) {
    size = std::max(6, static_cast<int>(size * rect.width / t->width));
    t = &TextTexture(text, size);
    if (t->id == 0) return;
  }
  // When the text is larger than the room, centring gives a negative offset and it overflows
  // equally on both sides.
  auto place = [](Align a, float start, float room, float extent) {
    return a == Align::Start ? start
           : a == Align::End ? start + room - extent
                             : start + (room - extent) / 2;
  };
  const float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
  // Whole-pixel positions line texels up with screen pixels, which keeps the glyphs sharp: a start
  // of 35.5 becomes 36.
  const PixelRect at{std::round(place(horizontal, rect.x, rect.width, w)),
                     std::round(place(vertical, rect.y, rect.height, h)), w, h};
  Quad(at, *t, color);
}

void UiPass::DrawInterface(const engine::Scene& scene) {
  for (const engine::InterfaceItem& item :
       engine::LayoutInterface(scene, engine::ScreenSize{width_, height_})) {
    const engine::SceneObject& object = *item.object;
    const PixelRect rect{item.rect.x, item.rect.y, item.rect.width, item.rect.height};
    const auto* button = object.GetComponent<engine::Button>();
    // A button that does not take presses is greyed; a pressed one is darker.
    const bool dimmed = button && button->enabled() && !button->interactable;
    const bool pressed = button && button->enabled() && button->pressed();
    // Components draw in their order on the object, so a text listed after an image lies over it.
    for (const auto& c : object.components()) {
      if (!c->enabled()) continue;
      if (auto* image = dynamic_cast<const engine::Image*>(c.get())) {
        Rgba tint{image->color.r, image->color.g, image->color.b, image->color.a};
        if (pressed) tint = {tint.r * 0.7f, tint.g * 0.7f, tint.b * 0.7f, tint.a};
        if (dimmed) tint = {tint.r * 0.6f, tint.g * 0.6f, tint.b * 0.6f, tint.a * 0.6f};
        if (image->sprite)
          Quad(rect, sprites_.Get(image->sprite.Peek()->name()), tint);
        else
          Fill(rect, tint);
      } else if (auto* slider = dynamic_cast<const engine::Slider*>(c.get())) {
        const float range = slider->maxValue - slider->minValue;
        // An empty or reversed range shows an empty bar instead of dividing by zero, and a value
        // beyond the limits stops at the bar's end.
        const float t =
            range > 0 ? std::clamp((slider->value - slider->minValue) / range, 0.0f, 1.0f) : 0.0f;
        Fill(rect, {0.1f, 0.1f, 0.12f, 0.8f});
        // The border is 12% of the height but at least 2 pixels: 6 for a height of 50, 2 for a
        // height of 10. If it leaves no room inside, the size is zero or negative and Quad draws
        // nothing.
        const float inset = std::max(2.0f, rect.height * 0.12f);
        Fill(
            {rect.x + inset, rect.y + inset, (rect.width - 2 * inset) * t, rect.height - 2 * inset},
            {0.2f, 0.75f, 0.3f, 1});
      } else if (auto* text = dynamic_cast<const engine::Text*>(c.get())) {
        Rgba color{text->color.r, text->color.g, text->color.b, text->color.a};
        if (dimmed) color.a *= 0.5f;
        const auto [horizontal, vertical] = Alignment(text->alignment);
        Label(text->text, rect, text->fontSize * item.scale, color, horizontal, vertical);
      }
    }
  }
}

void UiPass::End() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    // A text last drawn in frame 10 goes at the end of frame 131, when the difference first
    // exceeds 120.
    if (frame_ - it->second.lastFrame > kTextFrames) {
      glDeleteTextures(1, &it->second.texture.id);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  glBindVertexArray(0);
  // Depth testing stays off, as Begin left it.
  glDisable(GL_BLEND);
}

}  // namespace render
