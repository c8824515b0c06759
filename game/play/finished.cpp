#include "game/play/finished.h"

#include "game/play/game_controller.h"
#include "platform/engine/physics/collider.h"

namespace game {

void Finished::OnTriggerEnter(engine::Collider& other) {
  // The entering collider's own object: an untagged child collider of the car does not win.
  if (other.object().tag() != "Player") return;
  if (GameController::Instance()->gameOver) return;
  GameController::Instance()->Win();
}

}  // namespace game
