// The camera mounts Cam1 and Cam2 and the two views they add to the follow camera: the cycle
// under the switch and mount combinations, the mount lookup (active objects only, depth first,
// enabled or not), entering an added view, the field of view on its way to the wheel view's
// setting, a start in CAM1, and FixShake's interpolation routine.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/components.h"
#include "game/play/cam1.h"
#include "game/play/cam2.h"
#include "game/play/camera_mount_views.h"
#include "platform/engine/core/internal/engine.h"
#include "platform/engine/physics/internal/physics_world.h"
#include "platform/engine/prefs/internal/preference_store.h"
#include "platform/engine/scene/internal/build_list.h"
#include "platform/vehicle/follow_camera.h"

namespace game {
namespace {

using engine::Json;
using vehicle::FollowCamera;

/// What a test scene holds besides the car, the rig and the ground.
struct SceneKnobs {
  /// The package's views with a switch, and whether each is on.
  bool hood = true, wheel = true, fixed = true, cinematic = true, top = true;
  // An added view needs both its switch on and its mount found; without either one, the cycle
  // passes over it.
  bool useCam1 = true, useCam2 = true;
  // With 0 the first change enters the first view that is available, which is hood when everything
  // is on.
  int startView = 0;
  /// Children of the car, as JSON objects (the mounts).
  std::vector<Json> carChildren = {
      {{"name", "Cam1"}, {"position", {0, 2, -5}}, {"components", {{{"type", "Cam1"}}}}},
      {{"name", "Cam2"}, {"position", {-3, 1, 3}}, {"components", {{{"type", "Cam2"}}}}}};
  // Differs from the lens's initial 60, so a test can see the field of view move.
  float wheelFieldOfView = 30;
  /// Further root objects.
  std::vector<Json> extraObjects;
};

Json Scene(const SceneKnobs& k) {
  Json car = Json::parse(R"({"name": "Car", "tag": "Player", "position": [0, 0.7, 0],
    "components": [
      {"type": "RigidBody", "mass": 1200, "interpolation": "interpolate"},
      {"type": "BoxCollider", "size": [1.8, 0.6, 4], "center": [0, 0.2, 0]},
      {"type": "CarController"}],
    "children": [
      {"name": "Hood", "position": [0, 0.75, 0.6], "components": [
        {"type": "CameraPoint", "kind": "hood"}]},
      {"name": "Wheel", "position": [1.1, -0.1, -1.7], "components": [
        {"type": "CameraPoint", "kind": "wheel"}]}]})");
  // These follow Hood and Wheel in the given order, which is also the order in which the
  // depth-first mount lookup meets them.
  for (const Json& child : k.carChildren) car["children"].push_back(child);
  // The pivot and camera are named by path from the scene root, so these strings must match the
  // Rig hierarchy built below.
  Json camera = {{"type", "FollowCamera"},       {"pivot", "Rig/Pivot"},
                 {"camera", "Rig/Pivot/Camera"}, {"startView", k.startView},
                 {"useHoodView", k.hood},        {"useWheelView", k.wheel},
                 {"useFixedView", k.fixed},      {"useCinematicView", k.cinematic},
                 {"useTopView", k.top},          {"wheelFieldOfView", k.wheelFieldOfView},
                 {"useCam1", k.useCam1},         {"useCam2", k.useCam2}};
  Json scene = {
      {"objects",
       {Json::parse(R"({"name": "Ground", "position": [0, -0.5, 0], "components": [
                    {"type": "BoxCollider", "size": [100, 1, 100]}]})"),
        car,
        Json::parse(R"({"name": "Fixed", "position": [10, 3, 10], "components": [
                    {"type": "CameraPoint", "kind": "fixed"}]})"),
        Json::parse(R"({"name": "Cinematic", "position": [-10, 6, 20], "components": [
                    {"type": "CameraPoint", "kind": "cinematic"}]})"),
        {{"name", "Rig"},
         {"position", {0, 3, -6}},
         {"components", {camera}},
         {"children",
          {{{"name", "Pivot"},
            {"children", {{{"name", "Camera"}, {"components", {{{"type", "Camera"}}}}}}}}}}}}}};
  for (const Json& o : k.extraObjects) scene["objects"].push_back(o);
  return scene;
}

class CameraMountTest : public ::testing::Test {
 protected:
  // The scene data names components by type string, so the types must be registered before a test
  // calls Start.
  void SetUp() override { app::RegisterAllComponents(); }

  // Builds a fresh engine around the scene and runs one frame, so tests begin after the
  // components' first update. References obtained from an earlier engine are invalid afterwards.
  void Start(const SceneKnobs& knobs, double frameSeconds = 1.0 / 60.0) {
    // Without this, a second Start would construct the new engine while the old one is still
    // alive, because the assignment below destroys the old one last.
    engine_.reset();
    engine::EngineSettings settings;
    settings.frameSeconds = frameSeconds;
    engine_ = std::make_unique<engine::Engine>(
        settings, engine::BuildList::FromData({{"Level", Scene(knobs)}}),
        std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
    engine_->Start("Level");
    engine_->Frame();
  }
  engine::SceneObject& Find(const std::string& path) {
    engine::SceneObject* o = engine_->activeScene()->Find(path);
    // Throwing with the path makes a misspelt path fail the test clearly instead of dereferencing
    // null.
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  /// The rig moves in the tree (under a mount, say): found by type, not by path.
  FollowCamera& camera() {
    // The static cast is valid because the predicate accepts nothing but a FollowCamera.
    return *static_cast<FollowCamera*>(engine_->FindFirstActive(
        [](const engine::Component& c) { return dynamic_cast<const FollowCamera*>(&c); }));
  }

  engine::SceneObject& rig() { return camera().object(); }
  /// The view names of `n` view changes, each followed by a frame.
  std::vector<std::string> Changes(int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) {
      camera().ChangeView();
      // ChangeView selects the view, and the next frame carries it out, so each view is really
      // entered before its name is recorded.
      engine_->Frame();
      names.push_back(camera().ViewName(camera().view()));
    }
    return names;
  }
  long Steps() { return engine_->activeScene()->physics().stepCount(); }
  // Waits for physics steps rather than frames, because a frame need not contain exactly one step.
  // If a frame holds several, the count can pass `n`.
  void RunSteps(int n) {
    const long until = Steps() + n;
    while (Steps() < until) engine_->Frame();
  }

  std::unique_ptr<engine::Engine> engine_;
};

using Names = std::vector<std::string>;

// The length of `expected` is also the number of view changes made.
struct CycleCase {
  const char* name;
  SceneKnobs knobs;
  Names expected;
};

// Takes the knobs by value and clears the five package switches, leaving the mounts and the chase
// view as the cycle.
SceneKnobs PackageViewsOff(SceneKnobs k = {}) {
  k.hood = k.wheel = k.fixed = k.cinematic = k.top = false;
  return k;
}

std::vector<CycleCase> CycleCases() {
  std::vector<CycleCase> cases;
  cases.push_back(
      {"BothMountsOnlyGiveCam1Cam2Chase", PackageViewsOff(), {"CAM1", "CAM2", "chase"}});
  SceneKnobs onlyCam2;
  // CAM1 drops out although its mount is in the scene, and CAM2 keeps its place between cinematic
  // and top.
  onlyCam2.useCam1 = false;
  cases.push_back({"OnlyUseCam2EntersCam2AfterCinematic",
                   onlyCam2,
                   {"hood", "wheel", "fixed", "cinematic", "CAM2", "top", "chase"}});
  SceneKnobs neither;
  neither.useCam1 = neither.useCam2 = false;
  // The seventh name shows the cycle wrapping from chase back to hood.
  cases.push_back({"NeitherSwitchGivesThePackagesSixViews",
                   neither,
                   {"hood", "wheel", "fixed", "cinematic", "top", "chase", "hood"}});
  SceneKnobs noMounts;
  // Both mount switches stay on here, so it is the absence of the mounts that removes CAM1 and
  // CAM2.
  noMounts.carChildren.clear();
  noMounts.top = false;
  cases.push_back({"NoMountsAndTopOffGoFromCinematicToChase",
                   noMounts,
                   {"hood", "wheel", "fixed", "cinematic", "chase"}});
  SceneKnobs toTop = PackageViewsOff();
  toTop.top = true;
  cases.push_back({"FromCam2ToTopWhenItIsOn", toTop, {"CAM1", "CAM2", "top", "chase"}});
  SceneKnobs startCam1;
  // Starting in CAM1 does not advance the cycle position, so the first change goes to hood and not
  // on to CAM2.
  startCam1.startView = CAM1;
  cases.push_back({"StartInCam1TestsPositionOneFirst", startCam1, {"hood", "wheel"}});
  SceneKnobs disabled = PackageViewsOff();
  // Disables the Cam1 component while its object stays active. The lookup goes by active objects,
  // so the view remains available.
  disabled.carChildren[0]["components"][0]["enabled"] = false;
  cases.push_back({"DisabledMountStillServes", disabled, {"CAM1", "CAM2", "chase"}});
  SceneKnobs inactive = PackageViewsOff();
  // Here the object itself is inactive, so the lookup skips it and the cycle starts at CAM2.
  inactive.carChildren[0]["active"] = false;
  cases.push_back({"MountOnInactiveObjectIsNotFound", inactive, {"CAM2", "chase"}});
  return cases;
}

// Combines the engine fixture with the parameter interface, so each table row can use Start and
// Changes.
class CycleTest : public CameraMountTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(CycleTest, ViewChangesFollowTheCycle) {
  Start(GetParam().knobs);
  EXPECT_EQ(Changes(static_cast<int>(GetParam().expected.size())), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Mounts, CycleTest, ::testing::ValuesIn(CycleCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraMountTest, StartInCam1RidesOnTheMountWithTheCyclePositionAtZero) {
  SceneKnobs k;
  k.startView = CAM1;
  Start(k);
  EXPECT_EQ(camera().view(), CAM1);
  // The position is separate from the view: CAM1 is showing, yet the next change still searches
  // from the start of the cycle.
  EXPECT_EQ(camera().cyclePosition(), 0);
  EXPECT_EQ(rig().parent(), &Find("Car/Cam1"));
}

TEST_F(CameraMountTest, StartInCam1WithoutTheMountLogsOnceAndTheNextChangeGoesOn) {
  SceneKnobs k;
  k.startView = CAM1;
  k.carChildren.clear();
  Start(k);
  // Start has already run one frame. This second one shows that the error is logged once and not
  // again on every frame.
  engine_->Frame();
  ASSERT_EQ(engine_->log().Lines().size(), 1u);
  EXPECT_NE(engine_->log().Lines()[0].find("NullReferenceError in FollowCamera.SetTarget"),
            std::string::npos)
      << engine_->log().Lines()[0];
  EXPECT_EQ(rig().parent(), nullptr) << "the camera stays where it was";
  EXPECT_EQ(Changes(1), Names{"hood"});
  EXPECT_EQ(rig().parent(), &Find("Car/Hood"));
}

TEST_F(CameraMountTest, MountActivatedAfterTheLookupCountsOnlyFromALaterLookup) {
  SceneKnobs k = PackageViewsOff();
  k.carChildren[0]["active"] = false;
  Start(k);
  Find("Car/Cam1").SetActive(true);
  // The earlier lookup result is still in use, so CAM1 is skipped even though its object is now
  // active. The three changes end in CAM2.
  EXPECT_EQ(Changes(3), (Names{"CAM2", "chase", "CAM2"}));
  camera().SetTarget(Find("Car"));  // the lookup again, as when the car registers
  // The cycle goes on from CAM2, so chase comes first, and then CAM1 appears because the new
  // lookup found its mount.
  EXPECT_EQ(Changes(3), (Names{"chase", "CAM1", "CAM2"}));
}

TEST_F(CameraMountTest, FirstMountInDepthFirstOrderServesEnabledOrNot) {
  SceneKnobs k = PackageViewsOff();
  k.carChildren = {
      {{"name", "A"},
       {"children",
        {{{"name", "Deep"}, {"components", {{{"type", "Cam1"}, {"enabled", false}}}}}}}},
      {{"name", "B"}, {"components", {{{"type", "Cam1"}}}}}};
  Start(k);
  // Deep wins over B although it lies one level lower and is disabled, because A's whole subtree
  // is visited before B.
  EXPECT_EQ(camera().Mount("Cam1")->object().Path(), "Car/A/Deep");
  // The car has no Cam2 mount in this scene, so the lookup gives an empty result and the cycle is
  // CAM1, then chase.
  EXPECT_FALSE(camera().Mount("Cam2"));
  EXPECT_EQ(Changes(2), (Names{"CAM1", "chase"}));
}

struct FrameCase {
  double frameSeconds;
  float expectedFieldOfView;
};

class EntryTest : public CameraMountTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(EntryTest, EnteringAnAddedViewParentsTheRootAtZeroPoseAndAimsAtTheWheelFieldOfView) {
  SceneKnobs k = PackageViewsOff();
  Start(k, GetParam().frameSeconds);
  // Knock the rig's inner parts off their rest pose and make the projection orthographic.
  Find(rig().Path() + "/Pivot").SetLocalPosition({1, 2, 3});
  Find(rig().Path() + "/Pivot/Camera")
      .SetLocalRotation(engine::Quat::FromEulerDegrees({10, 20, 30}));
  engine::Camera& lens = *Find(rig().Path() + "/Pivot/Camera").GetComponent<engine::Camera>();
  lens.orthographic = true;
  // Confirms the starting value on which the expected fields of view in the table are based.
  ASSERT_EQ(lens.fieldOfView, 60);

  camera().ChangeView();
  EXPECT_EQ(rig().parent(), nullptr) << "the view change alone moves nothing";
  engine_->Frame();
  EXPECT_EQ(camera().view(), CAM1);
  EXPECT_EQ(rig().parent(), &Find("Car/Cam1"));
  // A zero local pose puts the rig exactly on the mount. The pivot and camera must be reset as
  // well, or the offsets set above would shift the view.
  EXPECT_EQ(rig().localPosition(), engine::Vec3{});
  EXPECT_EQ(rig().localRotation(), engine::Quat{});
  EXPECT_EQ(Find(rig().Path() + "/Pivot").localPosition(), engine::Vec3{});
  EXPECT_EQ(Find(rig().Path() + "/Pivot/Camera").localRotation(), engine::Quat{});
  EXPECT_FALSE(lens.orthographic);
  EXPECT_EQ(camera().targetFieldOfView(), 30);
  // At 1/60 s the lens goes from 60 to 60 - 30 * 5 / 60 = 57.5, while the target is already 30. At
  // 0.5 s the step is capped, so the lens stops at 30 instead of overshooting.
  EXPECT_NEAR(lens.fieldOfView, GetParam().expectedFieldOfView, 1e-4);

  // Leaving for the chase view detaches the root where it stands.
  const engine::Vec3 before = rig().WorldPosition();
  // No frame runs between the two changes, so CAM2 is passed over without the rig moving to its
  // mount.
  camera().ChangeView();
  camera().ChangeView();
  // With this at 0 the rig should stay where it was detached, so the distance check below sees the
  // detaching and not a chase movement.
  camera().chaseSmoothing = 0;
  engine_->Frame();
  EXPECT_EQ(camera().ViewName(camera().view()), "chase");
  EXPECT_EQ(rig().parent(), nullptr);
  EXPECT_NEAR((rig().WorldPosition() - before).Length(), 0, 0.05f) << "the car barely moved";
}

// A 1/60 s frame moves the field of view a twelfth of the way; 0.2 s or more reaches it at once.
INSTANTIATE_TEST_SUITE_P(Frames, EntryTest,
                         ::testing::Values(FrameCase{1.0 / 60.0, 60 - 30 * 5 / 60.0f},
                                           FrameCase{0.2, 30}, FrameCase{0.5, 30}));

// ---- FixShake ----

Json Mount(const char* interpolation) {
  // A null `interpolation` leaves out the rigid body. Otherwise the body is kinematic, so gravity
  // does not move the mount while steps run.
  Json o = {{"name", "Mount"}, {"position", {20, 5, 0}}, {"components", {{{"type", "Cam1"}}}}};
  if (interpolation)
    o["components"].push_back(
        {{"type", "RigidBody"}, {"isKinematic", true}, {"interpolation", interpolation}});
  return o;
}

TEST_F(CameraMountTest, FixShakeWithoutARigidBodyChangesNothing) {
  SceneKnobs k;
  k.extraObjects = {Mount(nullptr)};
  Start(k);
  // Without a body the call must neither add one nor log an error during the steps that follow.
  Find("Mount").GetComponent<Cam1>()->FixShake();
  RunSteps(3);
  EXPECT_EQ(Find("Mount").GetComponent<engine::RigidBody>(), nullptr);
  EXPECT_TRUE(engine_->log().Lines().empty());
}

// The mode changes on physics steps: the call itself leaves Extrapolate, the first step sets None
// and the second sets Interpolate.
TEST_F(CameraMountTest, FixShakeOnAnExtrapolatingBodySwitchesItOffForAStepThenInterpolates) {
  SceneKnobs k;
  k.extraObjects = {Mount("extrapolate")};
  Start(k);
  engine::RigidBody& body = *Find("Mount").GetComponent<engine::RigidBody>();
  Find("Mount").GetComponent<Cam1>()->FixShake();
  EXPECT_EQ(body.interpolation, engine::Interpolation::Extrapolate) << "waits for a step first";
  RunSteps(1);
  EXPECT_EQ(body.interpolation, engine::Interpolation::None);
  RunSteps(1);
  EXPECT_EQ(body.interpolation, engine::Interpolation::Interpolate);
  EXPECT_TRUE(engine_->log().Lines().empty());
}

// Both routines advance on the same steps, so they write None together and then Interpolate
// together. Neither switches interpolation off after the other has finished.
TEST_F(CameraMountTest, TwoFixShakesInOneFrameRunSideBySideAndBothEndInterpolating) {
  SceneKnobs k;
  k.extraObjects = {Mount("extrapolate")};
  Start(k);
  engine::RigidBody& body = *Find("Mount").GetComponent<engine::RigidBody>();
  Cam1& mount = *Find("Mount").GetComponent<Cam1>();
  mount.FixShake();
  mount.FixShake();
  RunSteps(1);
  EXPECT_EQ(body.interpolation, engine::Interpolation::None);
  RunSteps(1);
  EXPECT_EQ(body.interpolation, engine::Interpolation::Interpolate);
  // Two further steps would reveal a late write from either routine.
  RunSteps(2);
  EXPECT_EQ(body.interpolation, engine::Interpolation::Interpolate);
  EXPECT_TRUE(engine_->log().Lines().empty());
}

TEST_F(CameraMountTest, FixShakeRoutineCannotBeReset) {
  // The constructor argument is the step at which the routine resumes, so a test can place it at
  // any point without running the earlier steps.
  Cam1::FixShakeRoutine routine(0);
  EXPECT_THROW(routine.Reset(), engine::NotSupportedError);
  Cam2::FixShakeRoutine other(5);
  EXPECT_FALSE(other.MoveNext()) << "a step number past the last ends at once";
}

}  // namespace
}  // namespace game
