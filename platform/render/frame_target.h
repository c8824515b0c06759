#pragma once
// Where a frame is drawn: a framebuffer object that is read back (screenshots) or copied to the
// window. Play and screenshots draw the same way, so a screenshot shows what the window shows.
// No multisampling: on llvmpipe 4x costs four times the fill, and a level's frame then misses
// 60 frames a second at 1280x720.

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace render {

class FrameTarget {
 public:
  FrameTarget() = default;
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  /// Makes the buffers this size (re-made only when it changes) and binds them.
  void Begin(int width, int height);
  /// The frame, RGBA8, top row first.
  std::vector<std::uint8_t> ReadPixels() const;
  /// Copies the frame to the default framebuffer (the window).
  void PresentToWindow(int windowWidth, int windowHeight) const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Release();

  int width_ = 0, height_ = 0;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace render
