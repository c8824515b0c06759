#pragma once
// The driving level the physics benchmarks share: ground, one car and N static 1 x 2 x 1 boxes
// on a square grid 4 m apart that leaves the car a free lane along z.

#include <string>

#include "platform/engine/core/json.h"
#include "platform/engine/core/math.h"

namespace bench {

/// Where the car starts, and where a lap puts it back.
inline const engine::Vec3 kCarStart{0, 0.7f, -100};
inline const engine::Vec3 kGroundSize{2000, 1, 2000};
inline const engine::Vec3 kGroundPosition{0, -0.5f, 0};
inline const engine::Vec3 kChassisSize{1.8f, 0.6f, 4};
inline const engine::Vec3 kChassisCenter{0, 0.2f, 0};
inline const engine::Vec3 kObstacleSize{1, 2, 1};
constexpr float kCarMass = 1200;
/// Steps between laps: the car goes back to the start every 10 s and keeps driving the lane.
constexpr long kStepsPerLap = 500;

inline engine::Json ToJson(engine::Vec3 v) {
  return {v.x, v.y, v.z};
}

/// The position of obstacle `i` of `count`.
inline engine::Vec3 ObstaclePosition(int i, int count) {
  int side = 1;
  while (side * side < count) ++side;
  const float x = static_cast<float>(i % side - side / 2) * 4.0f;
  const float z = static_cast<float>(i / side - side / 2) * 4.0f;
  return {x + (x >= 0 ? 4.0f : 0.0f), 1, z};
}

/// The level as scene data.
inline engine::Json ObstacleLevel(int obstacles) {
  engine::Json objects = engine::Json::array();
  objects.push_back({{"name", "Ground"},
                     {"position", ToJson(kGroundPosition)},
                     {"components", {{{"type", "BoxCollider"}, {"size", ToJson(kGroundSize)}}}}});
  objects.push_back(
      {{"name", "Car"},
       {"position", ToJson(kCarStart)},
       {"components",
        {{{"type", "RigidBody"}, {"mass", kCarMass}, {"interpolation", "interpolate"}},
         {{"type", "BoxCollider"},
          {"size", ToJson(kChassisSize)},
          {"center", ToJson(kChassisCenter)}},
         {{"type", "CarController"}}}}});
  for (int i = 0; i < obstacles; ++i)
    objects.push_back(
        {{"name", "Obstacle" + std::to_string(i)},
         {"position", ToJson(ObstaclePosition(i, obstacles))},
         {"components", {{{"type", "BoxCollider"}, {"size", ToJson(kObstacleSize)}}}}});
  return {{"objects", objects}};
}

}  // namespace bench
