/*
 * Adds two views to the follow camera through one template, which registers a switch, a mount and
 * a view tied together by name. The view's condition looks up both names on the camera it is
 * given, and its entry step attaches the camera root to the mount's object.
 */
#include "game/play/camera_mount_views.h"

#include <string>

#include "game/play/cam1.h"
#include "game/play/cam2.h"
#include "platform/vehicle/camera_extensions.h"
#include "platform/vehicle/follow_camera.h"

namespace game {

namespace {

/// The view that rides on the mount of type `Mount`, found under `mountName`, entered while
/// the switch `switchName` is on.
template <class Mount>
void AddMountView(engine::ComponentRegistry& registry, int value, const std::string& viewName,
                  int cyclePosition, const std::string& mountName, const std::string& switchName) {
  auto& extensions = vehicle::CameraExtensions::Global();
  extensions.AddSwitch(registry, switchName, true);
  extensions.AddMount({mountName, [](const engine::Component& c) {
                         return dynamic_cast<const Mount*>(&c) != nullptr;
                       }});
  // The lambdas copy both names because the parameters refer to temporaries that are gone once the
  // registration ends.
  extensions.AddView({value, viewName, cyclePosition,
                      [mountName, switchName](const vehicle::FollowCamera& camera) {
                        return camera.Switch(switchName) && camera.Mount(mountName);
                      },
                      [mountName](vehicle::FollowCamera& camera) {
                        // Relies on the condition above, which refuses the view when the camera
                        // has no such mount.
                        camera.AttachRootTo(camera.Mount(mountName)->object());
                        camera.SetTargetFieldOfView(camera.wheelFieldOfView);
                      },
                      nullptr});
}

}  // namespace

void AddCameraMountViews(engine::ComponentRegistry& registry) {
  AddMountView<Cam1>(registry, CAM1, "CAM1", 5, "Cam1", "useCam1");
  AddMountView<Cam2>(registry, CAM2, "CAM2", 6, "Cam2", "useCam2");
}

}  // namespace game
