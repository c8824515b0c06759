#pragma once
// Where a frame is drawn: a 4x multisampled framebuffer object, resolved into a plain one that
// is read back (screenshots) or copied to the window. Play and screenshots draw the same way, so
// a screenshot shows what the window shows.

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

  /// Makes the buffers this size (re-made only when it changes) and binds the multisampled one.
  void Begin(int width, int height);
  /// Resolves the samples into the plain buffer.
  void Resolve();
  /// The resolved frame, RGBA8, top row first.
  std::vector<std::uint8_t> ReadPixels() const;
  /// Copies the resolved frame to the default framebuffer (the window).
  void PresentToWindow(int windowWidth, int windowHeight) const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Release();

  int width_ = 0, height_ = 0;
  GLuint msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
  GLuint resolvedFbo_ = 0, resolvedColor_ = 0;
};

}  // namespace render
