#pragma once
// The engine's error kinds. Each dispatch (lifecycle handler, contact, UI event, routine step,
// main-loop task) catches them, writes one log line and goes on with the next event.

#include <stdexcept>
#include <string>

namespace engine {

/// Base of every error the engine raises on purpose; `kind()` names it in the log.
class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  virtual const char* kind() const noexcept { return "EngineError"; }
};

/// Use of an empty handle, or of one whose target has been destroyed.
class NullReferenceError : public EngineError {
 public:
  using EngineError::EngineError;
  const char* kind() const noexcept override { return "NullReferenceError"; }
};

/// An operation the engine does not offer (a routine's reset, for one).
class NotSupportedError : public EngineError {
 public:
  using EngineError::EngineError;
  const char* kind() const noexcept override { return "NotSupportedError"; }
};

/// The preference store refused a write (read-only file, full disk, key too long).
/// The store is unchanged when this is thrown.
class PreferenceError : public EngineError {
 public:
  using EngineError::EngineError;
  const char* kind() const noexcept override { return "PreferenceError"; }
};

/// Scene data that cannot be loaded. The message names the file, the JSON pointer and what
/// was expected: `scene: [Level2.json] /objects/3/components/1/target: no object "Canvas/Retry"`.
class SceneLoadError : public EngineError {
 public:
  using EngineError::EngineError;
  const char* kind() const noexcept override { return "SceneLoadError"; }
};

}  // namespace engine
