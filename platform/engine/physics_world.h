#pragma once
// The scene's physics world, stepped by the engine at a fixed 0.02 s.

namespace engine {

class Engine;
class Scene;

class PhysicsWorld {
 public:
  /// Fixed step of every world, in seconds.
  static constexpr float kFixedStep = 0.02f;

  explicit PhysicsWorld(Scene& scene) : scene_(scene) {}
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// One step of kFixedStep: the world moves, then contact begins are dispatched.
  void Step(Engine& engine);

 private:
  Scene& scene_;
};

}  // namespace engine
