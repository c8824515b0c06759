// Transforms: world poses through the parent chain, and reparenting with and without keeping
// the world pose.

#include <gtest/gtest.h>

#include "platform/engine/scene/scene.h"

namespace {

using engine::Quat;
using engine::Vec3;

// Compares each component with an absolute tolerance of 1e-5, because poses that pass through
// quaternion rotations pick up rounding and would fail an exact comparison.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5);
  EXPECT_NEAR(a.y, b.y, 1e-5);
  EXPECT_NEAR(a.z, b.z, 1e-5);
}

TEST(Transform, WorldPoseComposesParentRotationAndPosition) {
  engine::Scene scene("S");
  auto& parent = scene.CreateRoot("Parent");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalRotation(Quat::FromEulerDegrees({0, 90, 0}));
  auto& child = parent.AddChild("Child");
  child.SetLocalPosition({0, 0, 1});
  ExpectNear(child.WorldPosition(), {11, 0, 0});  // +Z turned a quarter about Y is +X
  // Setting a world position has to undo the parent's offset and quarter turn: world offset (0, 5,
  // -2) from the parent becomes local (2, 5, 0).
  child.SetWorldPosition({10, 5, -2});
  ExpectNear(child.WorldPosition(), {10, 5, -2});
}

TEST(Transform, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
  engine::Scene scene("S");
  auto& mount = scene.CreateRoot("Mount");
  mount.SetLocalPosition({0, 2, 0});
  mount.SetLocalRotation(Quat::FromEulerDegrees({0, 180, 0}));
  auto& camera = scene.CreateRoot("Camera");
  camera.SetLocalPosition({1, 1, 1});

  camera.SetParent(&mount, /*keepWorldPose=*/true);
  ExpectNear(camera.WorldPosition(), {1, 1, 1});
  EXPECT_EQ(camera.Path(), "Mount/Camera");
  EXPECT_EQ(scene.roots().size(), 1u);

  camera.SetParent(nullptr, true);
  ExpectNear(camera.WorldPosition(), {1, 1, 1});
  // Detaching above made the local values equal the world ones, (1, 1, 1). Keeping them under the
  // mount, the half turn gives (-1, 1, -1) and the mount's height of 2 gives (-1, 3, -1).
  camera.SetParent(&mount, /*keepWorldPose=*/false);
  ExpectNear(camera.localPosition(), {1, 1, 1});
  ExpectNear(camera.WorldPosition(), {-1, 3, -1});
}

}  // namespace
