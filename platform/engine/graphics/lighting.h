#pragma once
// The light a scene is drawn under, for the renderer: its ambient colour and one directional
// light, the first active DirectionalLight in scene-data order, or a default sun.

#include "platform/engine/core/math.h"

namespace engine {

class Scene;

struct Lighting {
  /// The direction the light travels (unit length): its object's forward (+z) axis.
  Vec3 direction;
  /// The light's colour times its intensity; black when it is off.
  Vec3 color;
  Vec3 ambient;
};

/// The sun of a scene without a DirectionalLight: white, from high up behind the viewer's
/// right shoulder when the camera looks along +z.
inline constexpr Vec3 kDefaultLightDirection{-0.4f, -0.8f, 0.45f};

/// Only lights that are enabled and active in the hierarchy count.
Lighting LightingOf(const Scene& scene);

}  // namespace engine
