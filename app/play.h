#pragma once
// `finishline play`: the game in a window, on the real clock, driven by keyboard, mouse and
// touch. PlaySession is one window's loop, step by step, so tests drive it with injected SDL
// events on the offscreen driver and a game time of their own.

#include <memory>
#include <ostream>

#include "app/runner.h"

namespace app {

struct PlayOptions {
  /// Content, store, system language, screen size and load seconds; no script.
  RunOptions run;
  bool fullscreen = false;
  /// A window on the desktop; tests use SDL's offscreen driver.
  bool onScreen = true;
};

class PlaySession {
 public:
  PlaySession(PlayOptions options, std::ostream& out, std::ostream& err);
  ~PlaySession();
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  /// Opens the window and starts the build list's first scene. Returns 0, or 1 when no window
  /// or GL context can be made, 2 for content that cannot be loaded (the reason on `err`).
  int Open();
  /// One pass of the loop: the events since the last pass, one frame of `seconds` of game time,
  /// then the frame drawn and shown. Returns false once the player or the game has quit.
  bool Step(double seconds);

  Runner& runner();
  /// Whether a quit has been asked (window closed, Escape, or the game's quit).
  bool done() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Plays until the window closes or the game quits: each frame's game time is the real time
/// since the last (at most 0.1 s, so a stall does not throw the physics), and a target frame
/// rate the game sets is kept. Returns the exit status.
int Play(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
