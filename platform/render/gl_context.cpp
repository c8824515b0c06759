#include "platform/render/gl_context.h"

#include <dlfcn.h>

namespace render {

namespace {

/// Mesa and GLVND unload the driver when the last context goes (at SDL_Quit or eglTerminate),
/// which leaves LeakSanitizer with allocations it cannot attribute. Keeping the libraries loaded
/// for the life of the process avoids that; it costs nothing, since they are loaded anyway.
void PinGlDriver() {
  static bool pinned = false;
  if (pinned) return;
  pinned = true;
  for (const char* name :
       {"libgallium_dri.so", "swrast_dri.so", "libEGL_mesa.so.0", "libEGL.so.1",
        "libGLdispatch.so.0", "libGL.so.1", "libGLX.so.0", "libGLESv2.so.2", "libGLX_mesa.so.0"})
    dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

std::string SdlError(const std::string& what) {
  return "render: " + what + ": " + SDL_GetError();
}

}  // namespace

GlContext::GlContext(const ContextOptions& options) {
  // Without a hint SDL probes wayland first and complains when XDG_RUNTIME_DIR is unset.
  if (options.onScreen)
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  else
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw RenderError(SdlError("no video"));

  Uint32 flags = SDL_WINDOW_OPENGL;
  if (options.onScreen) flags |= SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

  struct Attempt {
    int profile, major, minor;
    bool es;
  };
  const Attempt attempts[] = {{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true},
                              {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}};
  std::string failure;
  for (const Attempt& a : attempts) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) {
      failure = SdlError("no window");
      continue;
    }
    PinGlDriver();
    context_ = SDL_GL_CreateContext(window_);
    if (context_) {
      es_ = a.es;
      break;
    }
    failure = SdlError("no OpenGL context");
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (!context_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw RenderError(failure);
  }
  SDL_GL_MakeCurrent(window_, context_);
}

GlContext::~GlContext() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::DrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

}  // namespace render
