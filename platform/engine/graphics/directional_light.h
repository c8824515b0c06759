#pragma once
// A light from far away (the sun): parallel rays along its object's forward (+z) axis. The
// first active one in scene-data order lights the scene; a scene without one is lit by a
// default (SceneLighting).

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"

namespace engine {

class DirectionalLight : public Component {
 public:
  /// r, g, b in 0..1.
  Vec3 color{1, 1, 1};
  /// Multiplies the colour; 0 is off, 1 typical.
  float intensity = 1;
};

}  // namespace engine
