#include "platform/render/frame_target.h"

#include <algorithm>
#include <cstring>

#include "platform/render/gl_context.h"

namespace render {

namespace {

constexpr GLsizei kSamples = 4;

}  // namespace

FrameTarget::~FrameTarget() {
  Release();
}

void FrameTarget::Release() {
  glDeleteFramebuffers(1, &msaaFbo_);
  glDeleteFramebuffers(1, &resolvedFbo_);
  const GLuint buffers[] = {msaaColor_, msaaDepth_, resolvedColor_};
  glDeleteRenderbuffers(3, buffers);
  msaaFbo_ = resolvedFbo_ = msaaColor_ = msaaDepth_ = resolvedColor_ = 0;
}

void FrameTarget::Begin(int width, int height) {
  if (width != width_ || height != height_) {
    Release();
    width_ = width;
    height_ = height;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const GLsizei samples = std::min<GLsizei>(kSamples, maxSamples);

    glGenRenderbuffers(1, &msaaColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &msaaDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &msaaFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw RenderError("render: the multisampled framebuffer is incomplete");

    glGenRenderbuffers(1, &resolvedColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolvedColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &resolvedFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolvedFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              resolvedColor_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw RenderError("render: the resolve framebuffer is incomplete");
  }
  glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
  glViewport(0, 0, width, height);
}

void FrameTarget::Resolve() {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolvedFbo_);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<std::uint8_t> FrameTarget::ReadPixels() const {
  const size_t row = static_cast<size_t>(width_) * 4;
  std::vector<std::uint8_t> pixels(row * height_), flipped(row * height_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolvedFbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows run bottom up; image files run top down.
  for (int y = 0; y < height_; ++y)
    std::memcpy(&flipped[y * row], &pixels[(height_ - 1 - y) * row], row);
  return flipped;
}

void FrameTarget::PresentToWindow(int windowWidth, int windowHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolvedFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
}

}  // namespace render
