#include "platform/engine/graphics/internal/graphics_components.h"

#include "platform/engine/graphics/camera.h"

namespace engine {

void RegisterGraphicsComponents(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize);
}

}  // namespace engine
