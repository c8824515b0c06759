/*
 * Tells the scene loader about the graphics components, binding each scene-data field name to the
 * member it fills. Shape has its own codec, built on a table of names.
 */
#include "platform/engine/graphics/internal/graphics_components.h"

#include "platform/engine/graphics/camera.h"
#include "platform/engine/graphics/directional_light.h"
#include "platform/engine/graphics/mesh_renderer.h"

namespace engine {

namespace {
// In the order of Shape's enumerators: "cylinder" is at index 1, as Shape::Cylinder is.
constexpr const char* kShapeNames[] = {"box", "cylinder", "sphere", "plane"};
}  // namespace

// Must stand before the registration below, whose shape field needs this specialisation.
template <>
struct FieldCodec<Shape> : NamedEnumCodec<Shape, kShapeNames> {};

void RegisterGraphicsComponents(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize);
  registry.Register<MeshRenderer>("MeshRenderer")
      .Field("shape", &MeshRenderer::shape)
      .Field("size", &MeshRenderer::size)
      .Field("materials", &MeshRenderer::materials);
  registry.Register<DirectionalLight>("DirectionalLight")
      .Field("color", &DirectionalLight::color)
      .Field("intensity", &DirectionalLight::intensity);
}

}  // namespace engine
