#pragma once
// A camera: how the scene is projected onto the screen. The first active camera in scene-data
// order is the one that renders (FindFirstActive<Camera>()); headless, it counts as rendering
// every frame.

#include "platform/engine/core/component.h"

namespace engine {

class Camera : public Component {
 public:
  /// Vertical field of view in degrees, for a perspective projection. Typically 60.
  float fieldOfView = 60;
  /// Distances in metres of the near and far clipping planes, along the view direction.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  /// Orthographic instead of perspective; orthographicSize is then half the view's height, in
  /// metres.
  bool orthographic = false;
  float orthographicSize = 5;
};

}  // namespace engine
