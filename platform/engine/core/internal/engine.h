#pragma once
#ifndef FINISHLINE_ENGINE_INTERNAL
#error \
    "platform/engine/core/internal/engine.h is internal to the platform; game code includes only the engine's public headers"
#endif
// The engine: owns the active scene and runs the frame loop.
//
// One frame, top to bottom:
//   1. main-loop tasks (the hand-over queue)
//   2. scene switch, if one is due: tear-down of the old scene, creation and start of the new
//   3. starts still due (components activated since)
//   4. physics steps at a fixed 0.02 s: fixed-step handlers, world step, contact events,
//      routines waiting for the next physics step
//   5. input and UI events
//   6. per-frame step
//   7. routines waiting for the next frame or for seconds
//   8. late pass
//   9. present (the runner dumps or draws after Frame returns)
// The per-frame, late and fixed-step passes visit only the components that have a handler for
// them (PassList), kept up to date as components start, objects are activated or deactivated
// and components enabled or disabled. Each pass works on a snapshot of its list taken when it
// begins: what is started, enabled or activated during a pass waits for the next one, and what
// is destroyed, deactivated or disabled before its turn is skipped.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/application.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/errors.h"
#include "platform/engine/core/internal/log.h"
#include "platform/engine/core/internal/pass_list.h"
#include "platform/engine/scene/internal/scene_manager.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/ui/internal/pointer_router.h"

namespace engine {

class PreferenceStore;

struct EngineSettings {
  /// The folder holding build.json and the scene files.
  std::filesystem::path contentDir;
  /// Game time per frame, in seconds. Usually 1/60.
  double frameSeconds = 1.0 / 60.0;
  /// Minimum game time of an asynchronous load, in seconds (about 1 in play, 0 in tests).
  double minLoadSeconds = 0;
  /// The screen the interface is laid out on; pointer events at screen points use it.
  ScreenSize screen;
};

class Engine {
 public:
  /// Reads the build list of the content folder (throws SceneLoadError when it is missing or
  /// bad). The engine becomes the current one; only one exists at a time.
  Engine(EngineSettings settings, std::unique_ptr<PreferenceStore> prefs);
  /// An engine over a build list given in code (tests).
  Engine(EngineSettings settings, BuildList buildList, std::unique_ptr<PreferenceStore> prefs);
  /// An engine without content, for tests that build scenes in code.
  explicit Engine(std::unique_ptr<PreferenceStore> prefs);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine the game code reaches through the static facades. Throws when there is none.
  static Engine& Current();

  /// Builds and installs a scene of the build list now (first scene of a run), with creation
  /// and start of its components. Throws SceneLoadError.
  void Start(const std::string& sceneName);
  /// Installs a scene built in code, as a switch would.
  void Start(std::unique_ptr<Scene> scene);

  /// Runs one frame; does nothing while the application is paused.
  void Frame();

  long frameCount() const { return frameCount_; }
  /// Game time in seconds since the start; does not advance while paused.
  double time() const { return time_; }
  double deltaTime() const { return settings_.frameSeconds; }
  /// Game time of the frames from here on: play sets each frame's from the real clock.
  void SetFrameSeconds(double seconds) { settings_.frameSeconds = seconds; }

  Scene* activeScene() const { return scene_.get(); }
  Log& log() { return log_; }
  Application& app() { return app_; }
  PreferenceStore& prefs() { return *prefs_; }
  SceneManager& scenes() { return *scenes_; }
  bool hasContent() const { return scenes_ != nullptr; }

  /// The first component that `match` accepts, searching the loaded scene in scene-data order
  /// (roots in file order, each tree depth first, components in declared order), counting only
  /// objects active in the hierarchy.
  Component* FindFirstActive(const std::function<bool(const Component&)>& match) const;

  /// Queues a pointer event on a button for phase 5 of the next frame.
  void QueuePointer(Button& button, Button::Pointer pointer);
  /// Queues a pointer event at a screen point for phase 5 of the next frame, where it meets
  /// the interface as laid out then. Events of both kinds run in the order queued.
  void QueuePointer(const ScreenPointer& pointer);
  ScreenSize screen() const { return settings_.screen; }
  /// A window's new size (play); takes effect at the next pointer event and drawing.
  void SetScreenSize(ScreenSize screen) { settings_.screen = screen; }

  /// Runs `handler` on `component`, catching and logging whatever it throws.
  /// `handlerName` is the name the log shows ("Start", "OnTriggerEnter", "Win").
  template <class Handler>
  void Dispatch(Component& component, const char* handlerName, Handler&& handler) {
    try {
      handler();
    } catch (const std::exception& e) {
      LogHandlerError(component, handlerName, e);
    } catch (...) {
      LogForeignThrow(component, handlerName);
    }
  }
  void DispatchTriggerEnter(Component& component, Collider& other);
  void DispatchCollisionEnter(Component& component, const Collision& other);

  void StartRoutine(Component& owner, std::unique_ptr<Routine> routine);
  /// Routines waiting for the end of a physics step; the physics world calls this after each.
  void ResumePhysicsRoutines();

  /// Runs creation handlers below `object` (now active in the hierarchy) and queues starts.
  void OnActivated(SceneObject& object);
  /// Puts `component` into the lists of its passes, or takes it out, after its started,
  /// enabled or active-in-the-hierarchy state may have changed; tells the physics world too.
  void Relist(Component& component);
  /// Objects moved in the tree: the pass lists take the new scene-data order.
  void OnReordered();

  /// A human-readable line for --trace ("scene loaded: Menu").
  void Trace(const std::string& line);
  void SetTraceListener(std::function<void(const std::string&)> listener);

 private:
  struct RoutineSlot {
    Ref<Component> owner;
    std::unique_ptr<Routine> routine;
    /// Game time at which a seconds wait is over.
    double resumeAt = 0;
    /// A yield always waits for a later frame, even a wait of 0 seconds.
    long notBeforeFrame = 0;
  };
  /// On a button (a script's press, release, click), or at a screen point.
  struct PointerEvent {
    Ref<Button> button;
    Button::Pointer pointer = Button::Pointer::Down;
    std::optional<ScreenPointer> atScreen;
  };

  void Install(std::unique_ptr<Scene> scene);
  void RunDueStarts();
  void RunPhysics();
  void RunUiEvents();
  void RunFrameRoutines();
  /// Runs `handler` on the components of `list` that are still live when their turn comes.
  void RunPass(const PassList& list, const char* handlerName, void (Component::*handler)());
  void LogHandlerError(Component& component, const char* handlerName, const std::exception& e);
  /// Logs a thrown value that is not a std::exception (an int, a string literal).
  void LogForeignThrow(Component& component, const char* handlerName);
  /// Resumes one routine; returns false when it is over.
  bool Resume(RoutineSlot& slot);
  /// Files a routine that goes on under what it yielded: physics waits in their own list,
  /// frame and seconds waits in `frameList`.
  void Schedule(RoutineSlot slot, std::vector<RoutineSlot>& frameList);
  std::string Where(const Component& c, const char* handler) const;

  EngineSettings settings_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Scene> scene_;
  Log log_;
  Application app_;
  long frameCount_ = 0;
  double time_ = 0;
  double physicsAccumulator_ = 0;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<RoutineSlot> frameRoutines_;
  std::vector<RoutineSlot> physicsRoutines_;
  std::vector<PointerEvent> pointerEvents_;
  PassList updatePass_;
  PassList lateUpdatePass_;
  PassList fixedUpdatePass_;
  PointerRouter pointerRouter_;
  /// The list a pass walks, taken when it begins; reused so a pass allocates nothing.
  std::vector<Component*> snapshot_;
  std::function<void(const std::string&)> traceListener_;
};

}  // namespace engine
