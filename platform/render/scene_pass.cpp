/*
 * Flattens the scene into a list of draw items and then draws that list with one shader program. A
 * single walk over the objects finds the camera, the meshes and the cars, so drawing waits until
 * the walk is done. Camera, light and fog values are set once per frame; matrices and colours are
 * set per item. Only the program and the meshes last from one frame to the next.
 */
#include "platform/render/scene_pass.h"

#include <vector>

#include "platform/engine/graphics/camera.h"
#include "platform/engine/graphics/lighting.h"
#include "platform/engine/graphics/mesh_renderer.h"
#include "platform/render/matrix.h"
#include "platform/vehicle/car_controller.h"

namespace render {

namespace {

// Normals get their own matrix because uModel would tilt them under an uneven scale. The world
// position goes on to the fragment shader for the ground lines and the fog.
const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorld;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProjection * world;
}
)";

// uLightDirection is used as it comes, so it must have unit length. The ground lines darken any
// surface facing within about 26 degrees of straight up, in bands 0.16 m wide (0.04 of 4 m). Fog
// follows distance from the camera: at 250 m the factor is exp(-1), about 0.37, so 63% of the
// pixel is fog colour.
const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec3 vWorld;
uniform vec3 uColor;
uniform vec3 uEmission;
uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColor;      // colour times intensity
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  vec3 color = uColor;
  // Lines across the ground every 4 m: without them a plain road gives no feel of speed.
  if (n.y > 0.9 && fract(vWorld.z * 0.25) < 0.04) color *= 0.82;
  vec3 lit = color * (uAmbient + uLightColor * diffuse) + uEmission;
  float fog = clamp(exp(-0.004 * length(vWorld - uCameraPosition)), 0.0, 1.0);
  fragColor = vec4(mix(uFogColor, lit, fog), 1.0);
}
)";

// Serves as both clear colour and fog colour, so distant surfaces fade into the background without
// an edge.
constexpr engine::Vec3 kSky{0.53f, 0.72f, 0.90f};
constexpr engine::Vec3 kWheelColor{0.08f, 0.08f, 0.09f};
constexpr float kWheelWidth = 0.28f;

// Rotation and scale are kept beside the model matrix because the normal matrix is built from the
// two apart.
struct DrawItem {
  engine::Shape shape;
  Mat4 model;
  engine::Quat rotation;
  engine::Vec3 scale;
  engine::Vec3 color;
  engine::Vec3 emission;
};

/// The normal matrix of rotation times scale: the rotation times the inverse scale.
std::array<float, 9> NormalMatrix(engine::Quat rotation, engine::Vec3 scale) {
  // A scale of 2 along x halves the normal's x part, which keeps normals at right angles to a
  // stretched surface. No component of the scale may be zero. The result is not of unit length;
  // the fragment shader normalises it.
  const engine::Vec3 axes[3] = {rotation.Rotate({1, 0, 0}) * (1 / scale.x),
                                rotation.Rotate({0, 1, 0}) * (1 / scale.y),
                                rotation.Rotate({0, 0, 1}) * (1 / scale.z)};
  return {axes[0].x, axes[0].y, axes[0].z, axes[1].x, axes[1].y,
          axes[1].z, axes[2].x, axes[2].y, axes[2].z};
}

void AddWheels(const vehicle::CarController& car, std::vector<DrawItem>& items) {
  const engine::SceneObject& object = car.object();
  const engine::Vec3 position = object.WorldPosition();
  const engine::Quat rotation = object.WorldRotation();
  // The cylinder's axis is y; a wheel's axle is the car's x.
  const engine::Quat onAxle = engine::Quat::FromEulerDegrees({0, 0, 90});
  // The unit cylinder has diameter 1, so the scale is the wheel's real size: a radius of 0.3 gives
  // 0.6 across.
  const float d = car.wheelRadius * 2;
  for (int i = 0; i < 4; ++i) {
    const vehicle::WheelPose pose = car.WheelLocalPose(i);
    const engine::Vec3 p = position + rotation.Rotate(pose.position);
    // Read from the right: the cylinder is laid on its axle, then takes the wheel's own pose, then
    // the car's rotation.
    const engine::Quat q = rotation * pose.rotation * onAxle;
    const engine::Vec3 scale{d, kWheelWidth, d};
    items.push_back({engine::Shape::Cylinder, Mat4::Pose(p, q, scale), q, scale, kWheelColor, {}});
  }
}

}  // namespace

ScenePass::ScenePass(bool es) : program_(kVertexShader, kFragmentShader, es) {}

void ScenePass::Draw(const engine::Scene* scene, int width, int height) {
  // The clear comes before both early returns, so a frame without a scene or a camera still
  // replaces the previous one.
  glClearColor(kSky.x, kSky.y, kSky.z, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!scene) return;

  const engine::Camera* camera = nullptr;
  std::vector<DrawItem> items;
  scene->ForEachObject([&](engine::SceneObject& object, bool active) {
    if (!active) return true;
    for (const auto& c : object.components()) {
      if (!c->enabled()) continue;
      if (auto* cam = dynamic_cast<const engine::Camera*>(c.get())) {
        // The first enabled camera on an active object, in walk order, wins; later ones are
        // ignored.
        if (!camera) camera = cam;
      } else if (auto* mesh = dynamic_cast<const engine::MeshRenderer*>(c.get())) {
        const engine::Quat q = object.WorldRotation();
        const auto& material = mesh->material();
        // A mesh without a material is drawn white.
        const engine::Vec3 color = material ? material.Peek()->color : engine::Vec3{1, 1, 1};
        items.push_back({mesh->shape,
                         Mat4::Pose(object.WorldPosition(), q, mesh->size),
                         q,
                         mesh->size,
                         color,
                         {}});
      } else if (auto* car = dynamic_cast<const vehicle::CarController*>(c.get())) {
        AddWheels(*car, items);
      }
    }
    return true;
  });
  if (!camera) return;

  // A height of 0 counts as 1, which avoids a division by zero; 1280 by 720 gives about 1.78.
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
  const Mat4 projection = camera->orthographic
                              ? Mat4::Orthographic(camera->orthographicSize, aspect,
                                                   camera->nearClipPlane, camera->farClipPlane)
                              : Mat4::Perspective(camera->fieldOfView, aspect,
                                                  camera->nearClipPlane, camera->farClipPlane);
  const engine::Vec3 eye = camera->object().WorldPosition();
  const Mat4 viewProjection = projection * Mat4::View(eye, camera->object().WorldRotation());

  const engine::Lighting light = engine::LightingOf(*scene);

  // GL state outlives a pass, so what this one depends on is set again each frame. Culling stays
  // off because the shapes do not all wind the same way (the cylinder's two caps differ), and the
  // plane shows from both sides.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
  glUniform3f(program_.Uniform("uLightDirection"), light.direction.x, light.direction.y,
              light.direction.z);
  glUniform3f(program_.Uniform("uLightColor"), light.color.x, light.color.y, light.color.z);
  glUniform3f(program_.Uniform("uAmbient"), light.ambient.x, light.ambient.y, light.ambient.z);
  glUniform3f(program_.Uniform("uCameraPosition"), eye.x, eye.y, eye.z);
  glUniform3f(program_.Uniform("uFogColor"), kSky.x, kSky.y, kSky.z);
  // Looked up once before the loop, since each lookup is a search by name.
  const GLint model = program_.Uniform("uModel"), normal = program_.Uniform("uNormalMatrix"),
              color = program_.Uniform("uColor"), emission = program_.Uniform("uEmission");
  for (const DrawItem& item : items) {
    glUniformMatrix4fv(model, 1, GL_FALSE, item.model.m.data());
    glUniformMatrix3fv(normal, 1, GL_FALSE, NormalMatrix(item.rotation, item.scale).data());
    glUniform3f(color, item.color.x, item.color.y, item.color.z);
    glUniform3f(emission, item.emission.x, item.emission.y, item.emission.z);
    meshes_.Draw(item.shape);
  }
  glBindVertexArray(0);
  // Turned off again so that flat drawing after this pass is not rejected against the scene's
  // depth values.
  glDisable(GL_DEPTH_TEST);
}

}  // namespace render
