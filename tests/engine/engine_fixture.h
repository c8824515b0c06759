#pragma once
// A small engine for tests: scenes given as JSON text, an in-memory store, and a recorder
// component that writes what the engine calls into one shared event list.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/prefs/internal/preference_store.h"
#include "platform/engine/scene/registry.h"

namespace enginetest {

/// Everything recorders saw, as "Object.Handler" lines, in order.
std::vector<std::string>& Events();

/// Records each handler as "<object name>.<handler>"; its fields steer what it does.
class Recorder : public engine::Component {
 public:
  /// Throws from the named handler ("Start", "Update", ...) after recording it.
  std::string throwIn;
  /// Activates this object in its creation handler.
  engine::Ref<engine::SceneObject> activateOnCreate;
  void Poke();
  void PokeWith(int value);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  void Note(const std::string& handler);
};

/// Makes `path` a FIFO (`kind` "fifo"), a folder ("folder"), or a file holding `kind` as its
/// text, replacing what was there: data files that are not regular files, for the loaders.
void MakeDataFile(const std::filesystem::path& path, const std::string& kind);

/// Registers the UI and graphics components and Recorder once.
void RegisterTestComponents();

/// The scene that scene-file text builds, with the test components registered; errors name
/// the file "test.json".
std::unique_ptr<engine::Scene> SceneFromText(const std::string& text);

/// A table row's description as a test name: letters and digits kept, the rest '_'.
std::string ParamName(std::string what);

struct Fixture {
  /// scenes: name -> scene JSON text, in build-list order.
  explicit Fixture(std::initializer_list<std::pair<std::string, std::string>> scenes,
                   double minLoadSeconds = 0);
  engine::Engine& operator*() { return *engine; }
  engine::Engine* operator->() { return engine.get(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame();
  }
  engine::SceneObject& Find(const std::string& path);

  std::unique_ptr<engine::Engine> engine;
};

/// A routine whose steps are scripted: each entry is what the step yields; it notes each
/// resume in Events() as "routine <name> <step> @<frame>".
class ScriptedRoutine : public engine::Routine {
 public:
  ScriptedRoutine(std::string name, std::vector<engine::Yield> steps, bool throwAtEnd = false)
      : name_(std::move(name)), steps_(std::move(steps)), throwAtEnd_(throwAtEnd) {}
  const engine::Yield& Current() const override { return current_; }
  bool MoveNext() override;
  void Reset() override { throw engine::NotSupportedError("routines cannot restart"); }

 private:
  std::string name_;
  std::vector<engine::Yield> steps_;
  bool throwAtEnd_;
  size_t step_ = 0;
  engine::Yield current_;
};

}  // namespace enginetest
