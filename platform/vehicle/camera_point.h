#pragma once
// A place the follow camera films from in one of its views: marks its object as the hood or the
// wheel camera object (below a car) or as a fixed or cinematic camera object (along the road).
// The follow camera finds these when a car registers with it; their object's position and
// rotation are all it takes from them.

#include "platform/engine/core/component.h"

namespace vehicle {

class CameraPoint : public engine::Component {
 public:
  enum class Kind {
    /// Below the car, on its hood, looking ahead.
    Hood,
    /// Below the car, low beside a wheel.
    Wheel,
    /// In the scene: the camera stands here and turns to follow the car.
    Fixed,
    /// In the scene: the camera stands here, turns to the car and zooms to keep it framed.
    Cinematic,
  };

  /// Scene data writes "hood", "wheel", "fixed" or "cinematic".
  Kind kind = Kind::Fixed;
};

}  // namespace vehicle
