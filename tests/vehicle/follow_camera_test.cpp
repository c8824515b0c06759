// The follow camera on its own: the package's six views and their switches, what entering each
// does to the rig, the automatic change, the orbit, the camera-change key, and the extension
// point through which code outside the package adds views, mounts and switches.

#include "platform/vehicle/follow_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/errors.h"
#include "platform/engine/core/internal/engine.h"
#include "platform/engine/physics/teleport.h"
#include "platform/engine/prefs/internal/preference_store.h"
#include "platform/engine/scene/internal/build_list.h"
#include "platform/vehicle/camera_extensions.h"
#include "platform/vehicle/camera_input.h"
#include "platform/vehicle/vehicle_components.h"

namespace vehicle {
namespace {

using engine::Json;
using Names = std::vector<std::string>;

// The tests rely on these positions. From the car's start, Near is about 11 m away and Far about
// 61 m. The rig begins 6 m behind the car, where the chase view keeps it. Marker has no
// CameraPoint, so the built-in views pass it by, and the test of an added view uses it.
constexpr const char* kScene = R"({"objects": [
  {"name": "Ground", "position": [0, -0.5, 0], "components": [
    {"type": "BoxCollider", "size": [100, 1, 100]}]},
  {"name": "Car", "position": [0, 0.7, 0], "components": [
    {"type": "RigidBody", "mass": 1200},
    {"type": "BoxCollider", "size": [1.8, 0.6, 4], "center": [0, 0.2, 0]},
    {"type": "CarController"}],
   "children": [
    {"name": "Hood", "position": [0, 0.75, 0.6], "components": [
      {"type": "CameraPoint", "kind": "hood"}]},
    {"name": "Wheel", "position": [1.1, -0.1, -1.7], "components": [
      {"type": "CameraPoint", "kind": "wheel"}]},
    {"name": "Marker"}]},
  {"name": "Near", "position": [10, 3, 5], "components": [{"type": "CameraPoint", "kind": "fixed"}]},
  {"name": "Far", "position": [10, 3, 60], "components": [{"type": "CameraPoint", "kind": "fixed"}]},
  {"name": "Crane", "position": [-10, 6, 20], "components": [
    {"type": "CameraPoint", "kind": "cinematic"}]},
  {"name": "Rig", "position": [0, 3, -6], "components": [
    {"type": "FollowCamera", "pivot": "Rig/Pivot", "camera": "Rig/Pivot/Camera"}],
   "children": [{"name": "Pivot", "children": [
     {"name": "Camera", "components": [{"type": "Camera"}]}]}]}
]})";

// Each test calls Start itself, often with fields of its own, so there is no engine until then.
// The camera extensions are global and are reset on both sides of a test, so that one test's views
// do not reach the next.
class FollowCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterVehicleComponents(engine::ComponentRegistry::Global());
    CameraExtensions::Global().Reset();
  }
  void TearDown() override {
    // The engine goes first, so that no camera is still alive when the added views and switches
    // are dropped.
    engine_.reset();
    CameraExtensions::Global().Reset();
  }

  /// Starts the scene with `camera` merged into the FollowCamera's fields.
  void Start(const Json& cameraFields = Json::object()) {
    // Parsed anew on each call, so fields merged for one start do not carry over to the next. The
    // merge replaces fields of the same name and keeps the others, such as pivot and camera.
    Json scene = Json::parse(kScene);
    for (auto& o : scene["objects"])
      if (o["name"] == "Rig") o["components"][0].update(cameraFields);
    // Destroys the previous engine before the next is built, so a test can start twice without two
    // engines existing at once.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineSettings{}, engine::BuildList::FromData({{"Level", scene}}),
        std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
    engine_->Start("Level");
    engine_->Frame();
  }
  // Looks the camera up on each call, so it stays right after a restart. The result is
  // dereferenced unchecked: call it only while the active scene has an active FollowCamera.
  FollowCamera& camera() {
    return *static_cast<FollowCamera*>(engine_->FindFirstActive(
        [](const engine::Component& c) { return dynamic_cast<const FollowCamera*>(&c); }));
  }
  engine::SceneObject& rig() { return camera().object(); }
  engine::SceneObject& Find(const std::string& path) { return *engine_->activeScene()->Find(path); }
  // Changes the view n times, with a frame after each so that the new view has run, and returns
  // the name of each view reached. The view it started from is not in the list.
  Names Changes(int n) {
    Names names;
    for (int i = 0; i < n; ++i) {
      camera().ChangeView();
      engine_->Frame();
      names.push_back(camera().ViewName(camera().view()));
    }
    return names;
  }

  std::unique_ptr<engine::Engine> engine_;
};

struct SwitchCase {
  const char* name;
  Json fields;
  Names expected;
};

class SwitchTest : public FollowCameraTest, public ::testing::WithParamInterface<SwitchCase> {};

// The length of the expected list sets the number of changes. With all views on, seven changes
// from the chase view go through the whole cycle and on to hood again; with all off, the cycle
// comes back to chase each time.
TEST_P(SwitchTest, CycleSkipsViewsSwitchedOff) {
  Start(GetParam().fields);
  EXPECT_EQ(Changes(static_cast<int>(GetParam().expected.size())), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Views, SwitchTest,
    ::testing::Values(
        SwitchCase{"AllOn",
                   Json::object(),
                   {"hood", "wheel", "fixed", "cinematic", "top", "chase", "hood"}},
        SwitchCase{"AllOff",
                   {{"useHoodView", false},
                    {"useWheelView", false},
                    {"useFixedView", false},
                    {"useCinematicView", false},
                    {"useTopView", false}},
                   {"chase", "chase"}},
        SwitchCase{"OnlyWheelAndTop",
                   {{"useHoodView", false}, {"useFixedView", false}, {"useCinematicView", false}},
                   {"wheel", "top", "chase"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FollowCameraTest, CarRegistersAtItsStartAndTheChaseViewFollowsIt) {
  Start();
  EXPECT_EQ(camera().car()->object().Path(), "Car");
  EXPECT_EQ(camera().view(), 0);
  // Two seconds at 60 frames a second, for the car to settle on the ground and the smoothed camera
  // to come to rest.
  for (int i = 0; i < 120; ++i) engine_->Frame();
  // Behind the car (-z) and above it, looking at it.
  const engine::Vec3 at = rig().WorldPosition();
  EXPECT_NEAR(at.x, 0, 0.05f);
  EXPECT_NEAR(at.z, -6, 0.1f);
  EXPECT_GT(at.y, 2.5f);
  const engine::Vec3 look = rig().WorldRotation().Rotate({0, 0, 1});
  EXPECT_GT(look.z, 0.8f);
  EXPECT_LT(look.y, 0);
}

TEST_F(FollowCameraTest, EachViewPutsTheRootOnItsObjectOrDetachesIt) {
  Start();
  struct Expect {
    const char* view;
    const char* parent;  // nullptr: a root of the scene
    bool orthographic;
  };
  // Listed in cycle order, because each pass of the loop makes exactly one change and expects the
  // next row.
  const Expect expected[] = {{"hood", "Car/Hood", false}, {"wheel", "Car/Wheel", false},
                             {"fixed", "Near", false},    {"cinematic", "Crane", false},
                             {"top", nullptr, true},      {"chase", nullptr, false}};
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.view);
    // Moves the pivot off its place so that the check after the change can see it put back. The
    // path is built from the rig's current one, which changes whenever a view attaches the rig to
    // another object.
    Find(rig().Path() + "/Pivot").SetLocalPosition({0, 1, 0});
    ASSERT_EQ(Changes(1), Names{e.view});
    EXPECT_EQ(rig().parent() ? rig().parent()->Path() : "", e.parent ? e.parent : "");
    EXPECT_EQ(Find(rig().Path() + "/Pivot").localPosition(), engine::Vec3{});
    EXPECT_EQ(camera().camera->orthographic, e.orthographic);
    if (std::string(e.view) == "hood" || std::string(e.view) == "wheel") {
      EXPECT_EQ(rig().localPosition(), engine::Vec3{});
    }
  }
}

TEST_F(FollowCameraTest, TopAndChaseDetachTheRootWithoutMovingIt) {
  // With no smoothing the chase view does not pull the rig along, so it stays where it was
  // detached and can be compared with the wheel's position.
  Start({{"chaseSmoothing", 0}, {"useHoodView", false}});
  ASSERT_EQ(Changes(1), Names{"wheel"});
  // Skip to the chase view: fixed, cinematic and top off for this.
  camera().useFixedView = camera().useCinematicView = camera().useTopView = false;
  ASSERT_EQ(Changes(1), Names{"chase"});
  EXPECT_EQ(rig().parent(), nullptr);
  // Where the wheel camera object was at the entry, in this frame's late pass.
  EXPECT_NEAR((rig().WorldPosition() - Find("Car/Wheel").WorldPosition()).Length(), 0, 1e-4f);
}

TEST_F(FollowCameraTest, FixedViewMovesToTheCameraObjectNearestTheCar) {
  Start({{"useHoodView", false}, {"useWheelView", false}});
  ASSERT_EQ(Changes(1), Names{"fixed"});
  EXPECT_EQ(rig().parent()->Path(), "Near");
  // From here Far is about 11 m away and Near about 51 m. One frame must be enough to move the
  // rig, without a change of view.
  engine::Teleport(Find("Car"), {0, 0.7f, 55});
  engine_->Frame();
  EXPECT_EQ(rig().parent()->Path(), "Far");
  const engine::Vec3 toCar = Find("Car").WorldPosition() - rig().WorldPosition();
  const engine::Vec3 look = rig().WorldRotation().Rotate({0, 0, 1});
  // Both vectors have length 1, so a dot product above 0.99 means the camera points within about 8
  // degrees of the car.
  EXPECT_GT(engine::Dot(look, toCar * (1 / toCar.Length())), 0.99f) << "turned to the car";
}

TEST_F(FollowCameraTest, AutomaticChangeEveryTenSecondsWhileOn) {
  Start({{"autoChangeView", true}});
  // Counts frames until the cycle moves on. The limit of 2000 frames makes a change that never
  // comes a failed check instead of an endless loop.
  auto secondsUntilChange = [&] {
    const int before = camera().cyclePosition();
    int frames = 0;
    while (camera().cyclePosition() == before && frames < 2000) engine_->Frame(), ++frames;
    return frames / 60.0;
  };
  // Start has already run one frame, so 599 of the 600 frames are left.
  EXPECT_NEAR(secondsUntilChange(), 10 - 1 / 60.0, 1e-6) << "counted from the camera's start";
  EXPECT_NEAR(secondsUntilChange(), 10, 1e-6);
  camera().SetAutoChangeView(0);
  // Over 21 seconds, enough for two more changes if the timer were still running; the position
  // stays at the 2 reached above.
  for (int i = 0; i < 1300; ++i) engine_->Frame();
  EXPECT_EQ(camera().cyclePosition(), 2);
  camera().SetAutoChangeView(1);
  EXPECT_NEAR(secondsUntilChange(), 10, 1e-6) << "switching it on starts the count anew";
}

TEST_F(FollowCameraTest, DragOrbitsOnlyInTheChaseView) {
  // The high smoothing value brings the rig to its new place within the 30 frames below. A quarter
  // turn at about 6 m from the car puts nearly all of that distance on x, hence the check for more
  // than 5.
  Start({{"chaseSmoothing", 100}});
  ASSERT_TRUE(DragCamera(0.5f, 0));  // a quarter turn: to the car's side
  for (int i = 0; i < 30; ++i) engine_->Frame();
  EXPECT_GT(std::abs(rig().WorldPosition().x), 5);
  ASSERT_EQ(Changes(1), Names{"hood"});
  const engine::Quat onHood = rig().localRotation();
  DragCamera(0.5f, 0);
  engine_->Frame();
  EXPECT_EQ(rig().localRotation(), onHood);
}

TEST_F(FollowCameraTest, CameraChangeKeyActsOnTheActiveCameraOnly) {
  EXPECT_FALSE(RequestCameraChange()) << "no engine";
  Start();
  EXPECT_TRUE(RequestCameraChange());
  // Checked without running a frame, so the request must act during the call itself.
  EXPECT_EQ(camera().cyclePosition(), 1);
  // The engine is still running here, but its scene has no camera, so this is a different case
  // from the one at the top of the test.
  engine_->Start(std::make_unique<engine::Scene>("Empty"));
  EXPECT_FALSE(RequestCameraChange());
}

TEST_F(FollowCameraTest, StartViewMustBeAKnownView) {
  // The built-in views are numbered 0 to 5, so -1 and 6 are the nearest values outside on either
  // side.
  for (int bad : {-1, 6, 99}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Start({{"startView", bad}}), engine::SceneLoadError);
  }
  Start({{"startView", 5}});
  EXPECT_EQ(camera().ViewName(camera().view()), "top");
}

TEST_F(FollowCameraTest, AddedViewJoinsTheCycleAtItsPositionUnderItsSwitch) {
  auto& ext = CameraExtensions::Global();
  // Has to come before Start, because the scene sets useMarker as a field of the camera and
  // loading must know it.
  ext.AddSwitch(engine::ComponentRegistry::Global(), "useMarker", true);
  int frames = 0;
  // View number 9 at place 2 of the cycle, between hood and wheel. The three functions tell
  // whether it is switched on, attach the rig on entry, and run on each frame while it is shown.
  ext.AddView({9, "MARKER", 2, [](const FollowCamera& c) { return c.Switch("useMarker"); },
               [](FollowCamera& c) { c.AttachRootTo(*c.car()->object().FindChild("Marker")); },
               [&frames](FollowCamera&) { ++frames; }});
  // Refused in turn: a number already in use, a place beyond the end of the cycle, and place 0,
  // where the cycle starts.
  EXPECT_THROW(ext.AddView({3, "taken", 1, nullptr, nullptr, nullptr}), std::invalid_argument);
  EXPECT_THROW(ext.AddView({10, "far", 9, nullptr, nullptr, nullptr}), std::invalid_argument);
  EXPECT_THROW(ext.AddView({10, "first", 0, nullptr, nullptr, nullptr}), std::invalid_argument);

  Start({{"useMarker", true}, {"startView", 9}});
  EXPECT_EQ(rig().parent()->Path(), "Car/Marker");
  // Starting in MARKER does not move the place in the cycle, which is still 0. The changes
  // therefore go to place 1, hood, then 2, MARKER again, then 3, wheel.
  EXPECT_EQ(Changes(3), (Names{"hood", "MARKER", "wheel"}));
  EXPECT_GT(frames, 0);
  // The added view is still registered for this second engine, so its absence from the cycle comes
  // from the switch alone.
  Start({{"useMarker", false}});
  EXPECT_EQ(Changes(2), (Names{"hood", "wheel"}));
}

}  // namespace
}  // namespace vehicle
