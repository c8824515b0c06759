// The engine's physics: contact begins, the other party of a contact, triggers, the world
// following activation, teleport and the presented pose.

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/internal/physics_components.h"
#include "platform/engine/physics/internal/physics_world.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/physics/teleport.h"
#include "platform/engine/prefs/internal/preference_store.h"
#include "platform/engine/scene/internal/dump.h"

namespace engine {
namespace {

/// Writes every contact its object hears of, one line each, into one list for the test.
class ContactRecorder : public Component {
 public:
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }

 protected:
  void OnTriggerEnter(Collider& other) override {
    Lines().push_back(object().Path() + " trigger " + other.object().Path());
  }
  void OnCollisionEnter(const Collision& c) override {
    Lines().push_back(object().Path() + " collision " + c.collider->object().Path() +
                      " body=" + (c.rigidBody ? c.rigidBody->object().Path() : "none") +
                      " object=" + c.object->Path() + " tag=" + c.object->tag());
  }
};

/// Pushes its rigid body along +x at a fixed speed at every physics step.
class Pusher : public Component {
 public:
  float speed = 2;

 protected:
  void OnFixedUpdate() override {
    auto* body = GetComponent<RigidBody>();
    const Vec3 v = body->velocity();
    body->SetVelocity({speed, v.y, v.z});
  }
};

/// Moves its object along +x by `speed` m/s at every physics step, as game code moves a
/// kinematic body.
class Mover : public Component {
 public:
  float speed = 2;

 protected:
  void OnFixedUpdate() override {
    object().SetWorldPosition(object().WorldPosition() +
                              Vec3{speed * PhysicsWorld::kFixedStep, 0, 0});
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPhysicsComponents(ComponentRegistry::Global());
    ComponentRegistry::Global().Register<ContactRecorder>("ContactRecorder");
    ComponentRegistry::Global().Register<Pusher>("Pusher").Field("speed", &Pusher::speed);
    ComponentRegistry::Global().Register<Mover>("Mover").Field("speed", &Mover::speed);
    ContactRecorder::Lines().clear();
  }

  Engine& Start(const char* sceneJson) {
    engine_ = std::make_unique<Engine>(
        EngineSettings{}, BuildList::FromData({{"Level", Json::parse(sceneJson)}}),
        std::make_unique<PreferenceStore>(PreferenceStore::InMemory()));
    engine_->Start("Level");
    return *engine_;
  }
  SceneObject& Find(const char* path) { return *engine_->activeScene()->Find(path); }
  void Steps(int n) {
    const long target = engine_->activeScene()->physics().stepCount() + n;
    while (engine_->activeScene()->physics().stepCount() < target) engine_->Frame();
  }
  std::vector<std::string> TakeLines() { return std::exchange(ContactRecorder::Lines(), {}); }

  std::unique_ptr<Engine> engine_;
};

// A body tagged Player whose only collider sits on an untagged child, dropped on static ground.
constexpr const char* kCrateOnGround = R"({"objects": [
  {"name": "Ground", "position": [0, -0.5, 0], "components": [
    {"type": "BoxCollider", "size": [40, 1, 40]}, {"type": "ContactRecorder"}]},
  {"name": "Crate", "tag": "Player", "position": [0, 1, 0], "components": [
    {"type": "RigidBody", "mass": 10}, {"type": "ContactRecorder"}],
   "children": [
    {"name": "Part", "position": [0, 0, 0], "components": [
      {"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "ContactRecorder"}]}]}
]})";

TEST_F(PhysicsTest, ContactNamesTheOtherPartyByItsRigidBodyObjectOrItsOwnObject) {
  Start(kCrateOnGround);
  Steps(100);
  // The ground compares the tag of the crate's body object, not of the untagged child collider;
  // the crate hears of a static collider: no rigid body, the collider's own object.
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "Ground collision Crate/Part body=Crate object=Crate tag=Player",
                             "Crate/Part collision Ground body=none object=Ground tag=Untagged",
                             "Crate collision Ground body=none object=Ground tag=Untagged",
                         }));
  auto* part = Find("Crate/Part").GetComponent<BoxCollider>();
  EXPECT_EQ(part->attachedRigidBody().Peek(), Find("Crate").GetComponent<RigidBody>());
  EXPECT_FALSE(Find("Ground").GetComponent<BoxCollider>()->attachedRigidBody());
  // The object follows its body: it rests on the ground.
  EXPECT_NEAR(Find("Crate").WorldPosition().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, PersistingContactFiresOnceAndAnEndedOneFiresAgain) {
  Start(kCrateOnGround);
  Steps(300);
  EXPECT_EQ(TakeLines().size(), 3u) << "a resting contact begins once";

  // Ended by a teleport into the air, begun again by the fall.
  Teleport(Find("Crate"), {0, 3, 0});
  EXPECT_EQ(Find("Crate").WorldPosition().y, 3.0f);
  Steps(1);
  EXPECT_TRUE(Find("Crate/Part").GetComponent<BoxCollider>()->Touching().empty());
  Steps(150);
  EXPECT_EQ(TakeLines().size(), 3u);

  // Ended by leaving the world while inactive, begun again when it comes back touching.
  Find("Crate").SetActive(false);
  Steps(2);
  EXPECT_FALSE(Find("Crate").GetComponent<RigidBody>()->native());
  Find("Crate").SetActive(true);
  Steps(50);
  EXPECT_EQ(TakeLines().size(), 3u);
}

TEST_F(PhysicsTest, CompoundBodyPushedAgainstAWallBeginsEachContactOnce) {
  // Two child boxes side by side, pushed into a wall for ten seconds: Bullet drops and renews
  // the children's manifolds all the time; the contacts must not flicker.
  Start(R"({"objects": [
    {"name": "Ground", "position": [0, -0.5, 0], "components": [
      {"type": "BoxCollider", "size": [40, 1, 40]}]},
    {"name": "Wall", "position": [3, 1, 0], "components": [
      {"type": "BoxCollider", "size": [1, 2, 10]}, {"type": "ContactRecorder"}]},
    {"name": "Cart", "position": [0, 0.5, 0], "components": [
      {"type": "RigidBody", "mass": 50}, {"type": "Pusher", "speed": 2},
      {"type": "ContactRecorder"}],
     "children": [
      {"name": "Left", "position": [0, 0, -0.6], "components": [
        {"type": "BoxCollider", "size": [1, 1, 1]}]},
      {"name": "Right", "position": [0, 0, 0.6], "components": [
        {"type": "BoxCollider", "size": [1, 1, 1]}]}]}
  ]})");
  Steps(500);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "Cart collision Ground body=none object=Ground tag=Untagged",
                             "Cart collision Ground body=none object=Ground tag=Untagged",
                             "Wall collision Cart/Left body=Cart object=Cart tag=Untagged",
                             "Cart collision Wall body=none object=Wall tag=Untagged",
                             "Wall collision Cart/Right body=Cart object=Cart tag=Untagged",
                             "Cart collision Wall body=none object=Wall tag=Untagged",
                         }));
  EXPECT_NEAR(Find("Cart").WorldPosition().x, 2.0f, 0.05f) << "the wall stops the cart";
}

TEST_F(PhysicsTest, TriggerHearsOfTheEnteringColliderAndStopsNothing) {
  Start(R"({"objects": [
    {"name": "Gate", "position": [0, 0, 0], "components": [
      {"type": "BoxCollider", "size": [4, 1, 4], "isTrigger": true},
      {"type": "ContactRecorder"}]},
    {"name": "Ball", "position": [0, 3, 0], "components": [
      {"type": "RigidBody"}, {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]},
      {"type": "ContactRecorder"}]}
  ]})");
  Steps(100);
  EXPECT_EQ(TakeLines(), std::vector<std::string>{"Gate trigger Ball"});
  EXPECT_LT(Find("Ball").WorldPosition().y, -5.0f) << "the ball fell through";
}

TEST_F(PhysicsTest, BodysTriggerChildFollowsItAndHearsOfWhatItEnters) {
  // A sensor reaching below the crate meets the ground first; the crate still lands on its
  // solid part, and the sensor's own body never counts as entering it.
  Start(R"({"objects": [
    {"name": "Ground", "position": [0, -0.5, 0], "components": [
      {"type": "BoxCollider", "size": [40, 1, 40]}]},
    {"name": "Crate", "position": [0, 2, 0], "components": [
      {"type": "RigidBody", "mass": 10}, {"type": "BoxCollider"}, {"type": "ContactRecorder"}],
     "children": [
      {"name": "Sensor", "position": [0, -0.5, 0], "components": [
        {"type": "BoxCollider", "size": [2, 1, 2], "isTrigger": true},
        {"type": "ContactRecorder"}]}]}
  ]})");
  Steps(100);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                             "Crate/Sensor trigger Ground",
                             "Crate trigger Ground",
                             "Crate collision Ground body=none object=Ground tag=Untagged",
                         }));
  EXPECT_NEAR(Find("Crate").WorldPosition().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsObjectAndPushesOnlyDynamicBodies) {
  // Moved by game code through a trigger, a dynamic box and a static wall: the trigger hears
  // of it, the box is pushed and hears of it, the wall (static meets kinematic) neither stops
  // it nor hears of it.
  Start(R"({"objects": [
    {"name": "Ground", "position": [0, -0.5, 0], "components": [
      {"type": "BoxCollider", "size": [40, 1, 40]}]},
    {"name": "Gate", "position": [2, 1, 0], "components": [
      {"type": "BoxCollider", "size": [1, 2, 4], "isTrigger": true},
      {"type": "ContactRecorder"}]},
    {"name": "Box", "position": [4, 0.5, 0], "components": [
      {"type": "RigidBody"}, {"type": "BoxCollider"}, {"type": "ContactRecorder"}]},
    {"name": "Wall", "position": [12, 1.5, 0], "components": [
      {"type": "BoxCollider", "size": [1, 1, 10]}, {"type": "ContactRecorder"}]},
    {"name": "Plough", "position": [0, 0.6, 0], "components": [
      {"type": "RigidBody", "isKinematic": true}, {"type": "BoxCollider", "size": [1, 1, 3]},
      {"type": "Mover", "speed": 4}]}
  ]})");
  Steps(200);  // 16 m along x
  const std::vector<std::string> lines = TakeLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Gate trigger Plough"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "Box collision Plough body=Plough object=Plough tag=Untagged"),
            lines.end());
  for (const std::string& line : lines)
    EXPECT_FALSE(line.find("Wall") != std::string::npos && line.find("Plough") != std::string::npos)
        << line;
  EXPECT_NEAR(Find("Plough").WorldPosition().x, 16.0f, 0.01f);
  EXPECT_GT(Find("Box").WorldPosition().x, 5.0f) << "pushed";
}

TEST_F(PhysicsTest, PresentedPoseFollowsTheInterpolationMode) {
  // A falling body seen between steps: as stepped, one step behind, or moved on ahead.
  struct Case {
    const char* mode;
    int sign;  // of presented y - body y
  };
  for (const Case& c : {Case{"none", 0}, Case{"interpolate", 1}, Case{"extrapolate", -1}}) {
    SCOPED_TRACE(c.mode);
    const std::string scene = std::string(R"({"objects": [{"name": "Ball", "position": [0, 50, 0],
      "components": [{"type": "RigidBody", "interpolation": ")") +
                              c.mode + R"("}, {"type": "BoxCollider"}]}]})";
    Start(scene.c_str());
    auto* body = Find("Ball").GetComponent<RigidBody>();
    int strictlyOff = 0;
    for (int frame = 0; frame < 30; ++frame) {
      engine_->Frame();
      const float presented = Find("Ball").WorldPosition().y;
      const float simulated = body->native()->getWorldTransform().getOrigin().y();
      if (c.sign == 0) {
        EXPECT_EQ(presented, simulated);
      } else if (c.sign > 0) {
        EXPECT_GE(presented, simulated);
      } else {
        EXPECT_LE(presented, simulated);
      }
      strictlyOff += presented != simulated;
    }
    if (c.sign != 0) {
      EXPECT_GT(strictlyOff, 10);
    }
    engine_.reset();
  }
}

TEST_F(PhysicsTest, TheWorldFollowsEnablingActivationAndReparentingAsTheyHappen) {
  Start(kCrateOnGround);
  Steps(10);
  PhysicsWorld& world = engine_->activeScene()->physics();
  SceneObject& crate = Find("Crate");
  auto& ground = *Find("Ground").GetComponent<BoxCollider>();
  auto& part = *Find("Crate/Part").GetComponent<BoxCollider>();
  auto& body = *crate.GetComponent<RigidBody>();

  ground.set_enabled(false);
  Steps(1);
  EXPECT_FALSE(world.InWorld(ground));
  ground.set_enabled(true);
  part.set_enabled(false);
  Steps(1);
  EXPECT_TRUE(world.InWorld(ground));
  EXPECT_FALSE(world.InWorld(part));
  EXPECT_TRUE(world.InWorld(body));
  part.set_enabled(true);

  SceneObject& holder = engine_->activeScene()->CreateRoot("Holder");
  holder.SetActive(false);
  crate.SetParent(&holder, /*keepWorldPose=*/true);
  Steps(1);
  EXPECT_FALSE(world.InWorld(body));
  EXPECT_FALSE(world.InWorld(part));
  holder.SetActive(true);
  Steps(1);
  EXPECT_TRUE(world.InWorld(body));
  EXPECT_TRUE(world.InWorld(part));
  EXPECT_EQ(part.attachedRigidBody().Peek(), &body);
}

TEST_F(PhysicsTest, DumpShowsBodyAndColliderState) {
  Engine& engine = Start(kCrateOnGround);
  Steps(100);
  const Json crate = DumpObject(Find("Crate"));
  const Json& body = crate["components"][0];
  EXPECT_EQ(body["type"], "RigidBody");
  EXPECT_EQ(body["mass"], 10.0);
  EXPECT_EQ(body["interpolation"], "none");
  EXPECT_EQ(body["inWorld"], true);
  EXPECT_TRUE(body["velocity"].is_array());
  const Json part = DumpObject(Find("Crate/Part"))["components"][0];
  EXPECT_EQ(part["attachedRigidBody"], "Crate");
  EXPECT_EQ(part["touching"], Json::array({"Ground"}));
  EXPECT_TRUE(engine.log().Lines().empty());
}

}  // namespace
}  // namespace engine
