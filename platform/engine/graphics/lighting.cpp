/*
 * Works out a scene's light: the default sun stands until an enabled DirectionalLight on an active
 * object replaces its direction and colour.
 */
#include "platform/engine/graphics/lighting.h"

#include "platform/engine/graphics/directional_light.h"
#include "platform/engine/scene/scene.h"

namespace engine {

namespace {

Vec3 Normalized(Vec3 v) {
  // Needs a non-zero vector; the default direction's length is about 1.001.
  return v * (1 / v.Length());
}

}  // namespace

Lighting LightingOf(const Scene& scene) {
  Lighting lighting{Normalized(kDefaultLightDirection), {1, 1, 1}, scene.ambientColor};
  scene.ForEachObject([&](SceneObject& object, bool active) {
    if (!active) return true;
    for (const auto& c : object.components()) {
      auto* light = dynamic_cast<const DirectionalLight*>(c.get());
      if (!light || !light->enabled()) continue;
      lighting.direction = object.WorldRotation().Rotate({0, 0, 1});
      lighting.color = light->color * light->intensity;
      // False ends the walk, so the first match wins.
      return false;
    }
    return true;
  });
  return lighting;
}

}  // namespace engine
