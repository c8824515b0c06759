#pragma once
// The player car's wrapper: its controller in the vehicle package, and its two lights.

#include "game/common/scene_singleton.h"
#include "platform/engine/core/component.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"

namespace game {

class Car : public engine::Component, public SceneSingleton<Car> {
 public:
  engine::Ref<vehicle::CarController> carController;
  engine::Ref<engine::SceneObject> brakeLight;
  engine::Ref<engine::SceneObject> reverseLight;

  void BrakeOn();
  void BrakeOFF();
  void ReverseLightOn();
  void ReverseLightOff();
};

}  // namespace game
