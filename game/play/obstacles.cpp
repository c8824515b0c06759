#include "game/play/obstacles.h"

#include "game/play/game_controller.h"
#include "platform/engine/core/errors.h"
#include "platform/engine/scene/scene_object.h"

namespace game {

namespace {
constexpr int kLastBlinkStep = 10;
}  // namespace

Obstacles::Obstacles() : blinkInterval(0.3f) {}

void Obstacles::OnStart() {
  hitMaterial = GameController::Instance()->matTemp;
}

void Obstacles::OnCollisionEnter(const engine::Collision& other) {
  // The other party's rigid body's object when it has one, so an untagged child collider of a
  // tagged car counts.
  if (other.object->tag() != "Player") return;
  if (GameController::Instance()->winner) return;
  meshRenderer = GetComponent<engine::MeshRenderer>();
  GameController::Instance()->GameOver();
  StartRoutine(CreateHitBlinkRoutine());
}

std::unique_ptr<Obstacles::HitBlinkRoutine> Obstacles::CreateHitBlinkRoutine() {
  auto routine = std::make_unique<HitBlinkRoutine>(0);
  routine->owner = this;
  return routine;
}

bool Obstacles::HitBlinkRoutine::MoveNext() {
  const int step = state;
  if (step < 0 || step > kLastBlinkStep) return false;
  state = -1;
  if (step == kLastBlinkStep) return false;  // `current` keeps the last wait
  // Even steps show the hit material, odd steps the obstacle's own.
  owner->meshRenderer->set_material(step % 2 == 0 ? owner->hitMaterial : owner->matOriginal);
  current = engine::Wait::ForSeconds(owner->blinkInterval);
  state = step + 1;
  return true;
}

void Obstacles::HitBlinkRoutine::Reset() {
  throw engine::NotSupportedError("HitBlinkRoutine cannot be reset");
}

}  // namespace game
