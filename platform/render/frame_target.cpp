/*
 * Owns a framebuffer with colour and depth renderbuffers and copies its colour to memory or to the
 * window. Begin comes first, since it makes and binds the buffers; ReadPixels and PresentToWindow
 * then read what was drawn. The GL context must be current for all of this, the destructor
 * included, so a target has to go before its context.
 */
#include "platform/render/frame_target.h"

#include <cstring>

#include "platform/render/gl_context.h"

namespace render {

FrameTarget::~FrameTarget() {
  Release();
}

void FrameTarget::Release() {
  // GL ignores the name 0 when deleting, so this also works before the first Begin, and zeroing
  // the names below makes a second call harmless.
  glDeleteFramebuffers(1, &fbo_);
  const GLuint buffers[] = {color_, depth_};
  glDeleteRenderbuffers(2, buffers);
  fbo_ = color_ = depth_ = 0;
}

void FrameTarget::Begin(int width, int height) {
  if (width != width_ || height != height_) {
    Release();
    width_ = width;
    height_ = height;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw RenderError("render: the frame's framebuffer is incomplete");
  }
  // Binds both the read and the draw side, which PresentToWindow leaves on different framebuffers.
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width, height);
}

std::vector<std::uint8_t> FrameTarget::ReadPixels() const {
  // Four bytes a pixel, widened to size_t before multiplying so that the sizes are not computed in
  // int.
  const size_t row = static_cast<size_t>(width_) * 4;
  std::vector<std::uint8_t> pixels(row * height_), flipped(row * height_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  // The buffer has no room for padding: with an alignment of 8, each row of an odd width would
  // take 4 bytes more.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows run bottom up; image files run top down.
  for (int y = 0; y < height_; ++y)
    std::memcpy(&flipped[y * row], &pixels[(height_ - 1 - y) * row], row);
  return flipped;
}

void FrameTarget::PresentToWindow(int windowWidth, int windowHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The whole frame is stretched over the whole window, so a different aspect ratio distorts it.
  // Linear filtering is allowed because only colour is copied; a depth blit requires GL_NEAREST.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
}

}  // namespace render
