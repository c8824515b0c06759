#pragma once
// The finish trigger: the player's car entering it wins the level, unless the run is lost.

#include "platform/engine/core/component.h"

namespace game {

class Finished : public engine::Component {
 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
