#pragma once
// An obstacle: the player's car touching it ends the run, and the obstacle blinks between the
// level's hit material and its own for three seconds.

#include <memory>

#include "platform/engine/core/component.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/graphics/mesh_renderer.h"
#include "platform/engine/scene/asset.h"

namespace game {

class Obstacles : public engine::Component {
 public:
  Obstacles();

  /// The obstacle's own material, shown between hit phases and at the end of every blink.
  engine::Ref<engine::Material> matOriginal;

  /// Ten material changes, hit and own material in turn, a blink interval apart.
  class HitBlinkRoutine : public engine::Routine {
   public:
    explicit HitBlinkRoutine(int state) : state(state) {}
    const engine::Yield& Current() const override { return current; }
    bool MoveNext() override;
    void Reset() override;

    /// The step the next resume runs, 0 to 10; -1 inside a step and once ended.
    int state;
    engine::Yield current;
    engine::Ref<Obstacles> owner;
  };

 protected:
  void OnStart() override;
  void OnCollisionEnter(const engine::Collision& other) override;

 private:
  std::unique_ptr<HitBlinkRoutine> CreateHitBlinkRoutine();

  engine::Ref<engine::Material> hitMaterial;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  /// Seconds after each material change.
  float blinkInterval;
};

}  // namespace game
