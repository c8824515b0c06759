#pragma once
// The base of every behaviour placed on a scene object.

#include <memory>
#include <string>

#include "platform/engine/core/json.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/routine.h"

namespace engine {

class SceneObject;
class Collider;
class RigidBody;
struct ComponentType;

/// The other party of a solid contact, as the receiving component sees it.
struct Collision {
  /// The other party's collider.
  Ref<Collider> collider;
  /// The other party's rigid body; empty for a static collider.
  Ref<RigidBody> rigidBody;
  /// The object whose tag a receiver compares: the rigid body's object when the other party has
  /// a live rigid body, else the collider's own object.
  Ref<SceneObject> object;
};

/// Handlers run only while the component's object is active in the hierarchy. The creation
/// handler runs once, when the object is first active; start, per-frame, late and fixed-step
/// handlers also need the component enabled. Every exception a handler throws is caught by the
/// engine, logged, and the engine goes on: the steps the handler did before stay done.
class Component : public Lifetime {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& object() const { return *object_; }
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled) { enabled_ = enabled; }
  /// The registered type name ("GameController"), or the C++ name when unregistered.
  std::string TypeName() const;

  template <class T>
  T* GetComponent() const;

  /// Runs the routine's first step at once; the engine resumes it while this component lives.
  void StartRoutine(std::unique_ptr<Routine> routine);

  /// Runtime state the dump shows beside the registered fields (a rigid body's velocity, ...).
  virtual void DumpState(Json& /*out*/) const {}

 protected:
  virtual void OnCreate() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*other*/) {}
  /// The scene is being torn down, or the component removed; platform components release
  /// what they hold outside the scene here. Game components have no use for it.
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class Engine;
  friend class Scene;
  friend class PhysicsWorld;
  void Destroy() {
    OnDestroy();
    MarkDestroyed();
  }

  SceneObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
};

}  // namespace engine
