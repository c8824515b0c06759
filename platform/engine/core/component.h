#pragma once
// The base of every behaviour placed on a scene object.

#include <memory>
#include <string>
#include <type_traits>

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

/// The frame passes a component takes part in: one bit for each of the per-frame, late and
/// fixed-step handlers its type has. A component visits a pass only when its bit is set.
enum PassBits : unsigned {
  kUpdatePass = 1u << 0,
  kLateUpdatePass = 1u << 1,
  kFixedUpdatePass = 1u << 2,
  kEveryPass = kUpdatePass | kLateUpdatePass | kFixedUpdatePass,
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
  /// A change takes effect for the passes from the next one on; a pass already running still
  /// skips a component disabled before its turn.
  void set_enabled(bool enabled);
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
  friend class PassList;
  void Destroy() {
    OnDestroy();
    MarkDestroyed();
  }

  SceneObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  /// Which pass lists the type belongs to (PassBits); every one unless the type is known.
  unsigned passes_ = kEveryPass;
  /// Whether the engine holds it in its pass lists: started, enabled, active in the hierarchy.
  bool listed_ = false;
  /// Position among its object's components, for scene-data order.
  size_t index_ = 0;
};

/// Finds which handlers T overrides: naming a handler through a class derived from T gives a
/// pointer to a member of the class that declares it, which is Component only when nothing
/// overrides it. A type that hides its handlers (private, or final) counts as having them all.
template <class T>
struct HandlerProbe : T {
  template <class M>
  static constexpr bool Overrides(M) {
    return !std::is_same_v<M, void (Component::*)()>;
  }
  static constexpr unsigned Passes() {
    unsigned passes = 0;
    if constexpr (requires { &HandlerProbe::OnUpdate; }) {
      if (Overrides(&HandlerProbe::OnUpdate)) passes |= kUpdatePass;
    } else {
      passes |= kUpdatePass;
    }
    if constexpr (requires { &HandlerProbe::OnLateUpdate; }) {
      if (Overrides(&HandlerProbe::OnLateUpdate)) passes |= kLateUpdatePass;
    } else {
      passes |= kLateUpdatePass;
    }
    if constexpr (requires { &HandlerProbe::OnFixedUpdate; }) {
      if (Overrides(&HandlerProbe::OnFixedUpdate)) passes |= kFixedUpdatePass;
    } else {
      passes |= kFixedUpdatePass;
    }
    return passes;
  }
};

/// The passes a component of type T takes part in (PassBits).
template <class T>
constexpr unsigned PassesOf() {
  static_assert(std::is_base_of_v<Component, T>);
  if constexpr (std::is_final_v<T>)
    return kEveryPass;
  else
    return HandlerProbe<T>::Passes();
}

}  // namespace engine
