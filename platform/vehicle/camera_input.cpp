#include "platform/vehicle/camera_input.h"

#include "platform/engine/core/errors.h"
#include "platform/engine/core/runtime.h"
#include "platform/vehicle/follow_camera.h"

namespace vehicle {

namespace {

/// The first active follow camera; empty when there is none or no engine runs.
engine::Ref<FollowCamera> ActiveCamera() {
  try {
    return engine::FindFirstActive<FollowCamera>();
  } catch (const engine::EngineError&) {
    return nullptr;  // no engine yet: a key pressed before the game runs
  }
}

}  // namespace

bool RequestCameraChange() {
  engine::Ref<FollowCamera> camera = ActiveCamera();
  if (!camera) return false;
  camera->ChangeView();
  return true;
}

bool DragCamera(float dx, float dy) {
  engine::Ref<FollowCamera> camera = ActiveCamera();
  if (!camera) return false;
  camera->Drag(dx, dy);
  return true;
}

}  // namespace vehicle
