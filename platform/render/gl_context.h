#pragma once
// A window with an OpenGL context: an OpenGL ES 3.0 context where the driver offers one, else a
// desktop 3.3 core context (the renderer's code stays within ES 3.0 either way). Offscreen, it
// runs on SDL's offscreen driver (EGL on Mesa), so screenshots and tests need no display.

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace render {

/// A context could not be made, or a GL resource failed; the message says which and why.
class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ContextOptions {
  /// Pixels of the window (or of the offscreen surface).
  int width = 1280;
  int height = 720;
  /// A window on the desktop instead of SDL's offscreen driver.
  bool onScreen = false;
  bool fullscreen = false;
  bool resizable = false;
  std::string title = "finishline";
};

class GlContext {
 public:
  /// Initialises SDL's video (reference counted), opens the window and makes its context
  /// current. Throws RenderError.
  explicit GlContext(const ContextOptions& options);
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  SDL_Window* window() const { return window_; }
  /// An ES context: shaders keep their "#version 300 es" line; a desktop one gets "330 core".
  bool es() const { return es_; }
  /// The window's drawable size in pixels (it differs from the window's size on HiDPI screens).
  void DrawableSize(int& width, int& height) const;
  /// Shows the default framebuffer's frame.
  void Swap() { SDL_GL_SwapWindow(window_); }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool es_ = true;
};

}  // namespace render
