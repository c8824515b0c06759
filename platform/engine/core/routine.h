#pragma once
// Resumable routines: explicit state machines that the engine resumes on the main loop.

#include <optional>

namespace engine {

/// What a routine waits for before its next resume. An empty Yield means "the next frame".
struct Wait {
  enum class Kind { Seconds, PhysicsStep };
  Kind kind = Kind::Seconds;
  /// Game time to wait, for Kind::Seconds; paused time does not count.
  float seconds = 0;

  static Wait ForSeconds(float s) { return {Kind::Seconds, s}; }
  static Wait ForPhysicsStep() { return {Kind::PhysicsStep, 0}; }
};
using Yield = std::optional<Wait>;

/// A routine owned by a component. Starting one runs its first step at once; each later step
/// runs when what Current() names has passed. The routine ends when MoveNext returns false, when
/// a step throws, or, without a further resume, when its owning component is destroyed.
class Routine {
 public:
  virtual ~Routine() = default;
  /// The value last yielded.
  virtual const Yield& Current() const = 0;
  /// Runs one step; true while the routine goes on.
  virtual bool MoveNext() = 0;
  /// Routines cannot be restarted: implementations throw NotSupportedError.
  virtual void Reset() = 0;
};

}  // namespace engine
