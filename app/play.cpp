#include "app/play.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/ads_host.h"
#include "app/components.h"
#include "app/run.h"
#include "platform/engine/ui/internal/pointer_router.h"
#include "platform/render/ads_views.h"
#include "platform/render/renderer.h"
#include "platform/vehicle/camera_input.h"
#include "platform/vehicle/driving_input.h"

namespace app {

namespace {

/// The longest frame time play hands the game: a stall (a dragged window, a slow disk) costs
/// that much game time at most.
constexpr double kMaxFrameSeconds = 0.1;

/// The driving keys held, kept from the events (pushed events do not change SDL's own keyboard
/// state, and the window may miss a release while it has no focus).
struct DrivingKeys {
  bool up = false, down = false, left = false, right = false;

  /// Returns whether the key is a driving key.
  bool Set(SDL_Keycode key, bool held) {
    switch (key) {
      case SDLK_UP:
      case SDLK_w:
        up = held;
        return true;
      case SDLK_DOWN:
      case SDLK_s:
        down = held;
        return true;
      case SDLK_LEFT:
      case SDLK_a:
        left = held;
        return true;
      case SDLK_RIGHT:
      case SDLK_d:
        right = held;
        return true;
      default:
        return false;
    }
  }
  void Apply() const {
    using Kind = vehicle::DrivingInput::Kind;
    vehicle::DrivingInput::Set(Kind::Throttle, up ? 1.0f : 0.0f);
    vehicle::DrivingInput::Set(Kind::Brake, down ? 1.0f : 0.0f);
    vehicle::DrivingInput::Set(Kind::Steer, (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f));
  }
};

bool Inside(const render::PixelRect& r, float x, float y) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

}  // namespace

struct PlaySession::State {
  State(PlayOptions o, std::ostream& out, std::ostream& err)
      : options(std::move(o)), runner(options.run, out, err), ads(runner), err(err) {
    WireLayers(runner, ads, options.run);
  }

  void HandleEvent(const SDL_Event& e);
  /// A pointer at a point of the drawable, in pixels.
  void Pointer(engine::PointerPhase phase, float x, float y, int id);
  void ToDrawable(int windowX, int windowY, float& x, float& y) const;

  PlayOptions options;
  Runner runner;
  AdsHost ads;
  std::ostream& err;
  std::unique_ptr<render::GlContext> context;
  std::unique_ptr<render::Renderer> renderer;
  DrivingKeys keys;
  bool quit = false;
  int width = 0, height = 0;
};

void PlaySession::State::ToDrawable(int windowX, int windowY, float& x, float& y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(context->window(), &ww, &wh);
  x = ww > 0 ? static_cast<float>(windowX) * width / ww : 0;
  y = wh > 0 ? static_cast<float>(windowY) * height / wh : 0;
}

void PlaySession::State::Pointer(engine::PointerPhase phase, float x, float y, int id) {
  // While a full-screen ad covers the game, only its close control takes a press.
  if (ads.sdk().Views().fullScreen) {
    if (phase == engine::PointerPhase::Down && Inside(render::AdCloseControl(width, height), x, y))
      ads.sdk().CloseFullScreenAd();
    return;
  }
  runner.engine().QueuePointer(engine::ScreenPointer{phase, {x, y}, id});
}

void PlaySession::State::HandleEvent(const SDL_Event& e) {
  using Phase = engine::PointerPhase;
  switch (e.type) {
    case SDL_QUIT:
      quit = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_ESCAPE && e.type == SDL_KEYDOWN) quit = true;
      if (e.key.keysym.sym == SDLK_c && e.type == SDL_KEYDOWN && !e.key.repeat)
        vehicle::RequestCameraChange();
      if (keys.Set(e.key.keysym.sym, e.type == SDL_KEYDOWN)) keys.Apply();
      break;
    // The mouse is pointer 0; SDL's mouse events made up from touches are left out, since the
    // finger events themselves come too.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        float x, y;
        ToDrawable(e.button.x, e.button.y, x, y);
        Pointer(e.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, x, y, 0);
      }
      break;
    case SDL_MOUSEMOTION:
      if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID) {
        float x, y;
        ToDrawable(e.motion.x, e.motion.y, x, y);
        Pointer(Phase::Move, x, y, 0);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Down
                          : e.type == SDL_FINGERUP ? Phase::Up
                                                   : Phase::Move;
      // Fingers are numbered from 1, after the mouse.
      Pointer(phase, e.tfinger.x * width, e.tfinger.y * height,
              1 + static_cast<int>(e.tfinger.fingerId & 0x3fffffff));
      break;
    }
    default:
      break;
  }
}

PlaySession::PlaySession(PlayOptions options, std::ostream& out, std::ostream& err)
    : state_(std::make_unique<State>(std::move(options), out, err)) {}

PlaySession::~PlaySession() {
  vehicle::DrivingInput::Reset();
}

Runner& PlaySession::runner() {
  return state_->runner;
}

bool PlaySession::done() const {
  return state_->quit || state_->runner.engine().app().quitRequested();
}

int PlaySession::Open() {
  State& s = *state_;
  try {
    render::ContextOptions window;
    window.width = s.options.run.screenWidth;
    window.height = s.options.run.screenHeight;
    window.onScreen = s.options.onScreen;
    window.fullscreen = s.options.fullscreen;
    window.resizable = true;
    s.context = std::make_unique<render::GlContext>(window);
    // Frames go as fast as the loop asks; a target frame rate is kept by the loop's clock.
    SDL_GL_SetSwapInterval(0);
  } catch (const render::RenderError& e) {
    s.err << "finishline: " << e.what() << "\n";
    return 1;
  }
  if (const int status = s.runner.Open(std::nullopt); status != 0) return status;
  try {
    engine::Log& log = s.runner.engine().log();
    s.renderer = std::make_unique<render::Renderer>(
        *s.context, s.options.run.content, [&log](const std::string& line) { log.Write(line); });
  } catch (const render::RenderError& e) {
    s.err << "finishline: " << e.what() << "\n";
    return 1;
  }
  vehicle::DrivingInput::Reset();
  return 0;
}

bool PlaySession::Step(double seconds) {
  State& s = *state_;
  s.context->DrawableSize(s.width, s.height);
  s.runner.engine().SetScreenSize({s.width, s.height});
  SDL_Event e;
  while (SDL_PollEvent(&e)) s.HandleEvent(e);
  if (done()) return false;
  s.runner.Tick(seconds);
  s.renderer->Draw(s.runner.engine().activeScene(), s.ads.sdk().Views(), s.width, s.height);
  s.renderer->Present(*s.context);
  s.context->Swap();
  return !done();
}

int Play(const PlayOptions& options, std::ostream& out, std::ostream& err) {
  RegisterAllComponents();
  PlaySession session(options, out, err);
  if (const int status = session.Open(); status != 0) return status;
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  double seconds = 1.0 / 60.0;
  while (session.Step(seconds)) {
    const int fps = session.runner().engine().app().targetFrameRate();
    if (fps > 0) std::this_thread::sleep_until(last + std::chrono::duration<double>(1.0 / fps));
    const Clock::time_point now = Clock::now();
    seconds = std::clamp(std::chrono::duration<double>(now - last).count(), 1e-4, kMaxFrameSeconds);
    last = now;
  }
  return 0;
}

}  // namespace app
