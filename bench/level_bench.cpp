// The engine's whole frame on a driving level (one car, N static boxes) beside the bare Bullet
// step of the same bodies, in the same binary.
//
// BM_EngineFrame runs Engine::Frame at 60 frames/s, so a frame holds 0.83 physics steps on
// average: fixed-step handlers, the world's step with the car's wheels and contacts, the
// per-frame and late passes, presenting the bodies' poses. BM_BareStep is one stepSimulation
// of a Bullet world built by hand with the same bodies, flags and broadphase groups (statics
// as one Bullet object each, as the engine adds them); BM_BareStepCompound puts the statics
// into one static compound instead. The goal is a frame within 1.25 x the bare step.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "bench/obstacle_level.h"
#include "platform/engine/core/internal/engine.h"
#include "platform/engine/physics/internal/physics_world.h"
#include "platform/engine/physics/teleport.h"
#include "platform/engine/prefs/internal/preference_store.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/driving_input.h"
#include "platform/vehicle/vehicle_components.h"
#include "platform/vehicle/vehicle_raycaster.h"

namespace {

btVector3 ToBt(engine::Vec3 v) {
  return {v.x, v.y, v.z};
}

void BM_EngineFrame(benchmark::State& state) {
  const int obstacles = static_cast<int>(state.range(0));
  // The level's data names its component types, CarController among them, so they are registered
  // before it is loaded.
  vehicle::RegisterVehicleComponents(engine::ComponentRegistry::Global());
  engine::EngineSettings settings;  // 1/60 s frames
  auto run = std::make_unique<engine::Engine>(
      settings, engine::BuildList::FromData({{"Level", bench::ObstacleLevel(obstacles)}}),
      std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
  run->Start("Level");
  engine::SceneObject& car = *run->activeScene()->Find("Car");
  vehicle::DrivingInput::Set(vehicle::DrivingInput::Kind::Throttle, 1);
  for (auto _ : state) {
    // Laps are counted in physics steps, not frames, to match BareLevel::Step: 500 steps are 10 s,
    // or about 600 frames here. The count starts at a multiple, so the first frame also places the
    // car.
    if (run->activeScene()->physics().stepCount() % bench::kStepsPerLap == 0)
      engine::Teleport(car, bench::kCarStart);
    run->Frame();
  }
  // The held throttle is process-wide and outlives the engine, so it is cleared for the next
  // benchmark.
  run.reset();
  vehicle::DrivingInput::Reset();
}
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// The level's bodies in a Bullet world of their own: no engine, no scene.
class BareLevel {
 public:
  BareLevel(int obstacles, bool compoundStatics)
      : dispatcher_(&config_),
        world_(std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_,
                                                         &config_)) {
    world_->setGravity(btVector3(0, engine::PhysicsWorld::kGravity, 0));
    // With this off, Bullet refreshes bounding boxes for active objects only. The statics are put
    // to sleep in AddStatic, so their number does not add that work to each step.
    world_->setForceUpdateAllAabbs(false);
    // btBoxShape takes half extents: the 2000 x 1 x 2000 ground becomes 1000 x 0.5 x 1000. Centred
    // at y = -0.5, its top lies at y = 0.
    groundShape_ = std::make_unique<btBoxShape>(ToBt(bench::kGroundSize) * 0.5f);
    obstacleShape_ = std::make_unique<btBoxShape>(ToBt(bench::kObstacleSize) * 0.5f);
    if (compoundStatics) {
      compound_ = std::make_unique<btCompoundShape>();
      compound_->addChildShape(Pose(bench::kGroundPosition), groundShape_.get());
      for (int i = 0; i < obstacles; ++i)
        compound_->addChildShape(Pose(bench::ObstaclePosition(i, obstacles)), obstacleShape_.get());
      // The children already carry the level positions, so the compound itself sits at the origin.
      AddStatic(compound_.get(), btTransform::getIdentity());
    } else {
      AddStatic(groundShape_.get(), Pose(bench::kGroundPosition));
      for (int i = 0; i < obstacles; ++i)
        AddStatic(obstacleShape_.get(), Pose(bench::ObstaclePosition(i, obstacles)));
    }
    AddCar();
  }
  // The world holds plain pointers to the vehicle, bodies and shapes, and its destructor still
  // visits the bodies. Member order alone would destroy world_ after them, so it is torn down here
  // first.
  ~BareLevel() {
    world_->removeAction(vehicle_.get());
    world_.reset();
  }

  void Step() {
    // The post-increment makes the very first step place the car too. Velocities are cleared along
    // with the pose, so each lap starts from rest.
    if (steps_++ % bench::kStepsPerLap == 0) {
      chassis_->setWorldTransform(Pose(bench::kCarStart));
      chassis_->setLinearVelocity(btVector3(0, 0, 0));
      chassis_->setAngularVelocity(btVector3(0, 0, 0));
    }
    // Zero substeps makes Bullet advance once by exactly the time given, with no accumulator or
    // interpolation, so one call is one step.
    world_->stepSimulation(engine::PhysicsWorld::kFixedStep, 0, engine::PhysicsWorld::kFixedStep);
  }

 private:
  static btTransform Pose(engine::Vec3 position) {
    return btTransform(btQuaternion::getIdentity(), ToBt(position));
  }

  void AddStatic(btCollisionShape* shape, const btTransform& pose) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape);
    object->setWorldTransform(pose);
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    object->setActivationState(ISLAND_SLEEPING);
    // The mask leaves out StaticFilter, so the broadphase never pairs two statics; the car's group
    // is DefaultFilter, so it still meets them.
    world_->addCollisionObject(
        object.get(), btBroadphaseProxy::StaticFilter,
        btBroadphaseProxy::DefaultFilter | btBroadphaseProxy::KinematicFilter);
    statics_.push_back(std::move(object));
  }

  void AddCar() {
    // The level's data sets no CarController fields, so a default-constructed one supplies the
    // same wheel and suspension values.
    const vehicle::CarController defaults;
    chassisBox_ = std::make_unique<btBoxShape>(ToBt(bench::kChassisSize) * 0.5f);
    chassisShape_ = std::make_unique<btCompoundShape>();
    // A body's origin is its centre of mass; the compound lets the box sit 0.2 m above it.
    chassisShape_->addChildShape(Pose(bench::kChassisCenter), chassisBox_.get());
    btVector3 inertia;
    chassisShape_->calculateLocalInertia(bench::kCarMass, inertia);
    // There is no motion state, so the pose is set directly on the body.
    btRigidBody::btRigidBodyConstructionInfo info(bench::kCarMass, nullptr, chassisShape_.get(),
                                                  inertia);
    chassis_ = std::make_unique<btRigidBody>(info);
    chassis_->setWorldTransform(Pose(bench::kCarStart));
    // Keeps the car from falling asleep, which would stop its simulation and flatter the timing.
    chassis_->setActivationState(DISABLE_DEACTIVATION);
    world_->addRigidBody(chassis_.get(), btBroadphaseProxy::DefaultFilter,
                         btBroadphaseProxy::AllFilter);

    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = defaults.suspensionStiffness;
    tuning.m_suspensionDamping = defaults.suspensionDamping;
    tuning.m_suspensionCompression = defaults.suspensionCompression;
    tuning.m_frictionSlip = defaults.wheelFriction;
    // Bullet wants this in centimetres while the rest length is in metres: 0.3 m would become 30.
    tuning.m_maxSuspensionTravelCm = defaults.suspensionRestLength * 100;
    // The cap applies per wheel: 1200 kg x 9.81 is 11772 N, so one wheel can bear the car's whole
    // weight.
    tuning.m_maxSuspensionForce = bench::kCarMass * 9.81f;
    raycaster_ = std::make_unique<vehicle::VehicleRaycaster>(*world_, *chassis_);
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, chassis_.get(), raycaster_.get());
    // Right, up and forward are the x, y and z axes, so the car drives along the free lane.
    vehicle_->setCoordinateSystem(0, 1, 2);
    const engine::Vec3 wheels[4] = {defaults.frontLeftWheel, defaults.frontRightWheel,
                                    defaults.rearLeftWheel, defaults.rearRightWheel};
    for (int i = 0; i < 4; ++i) {
      // The rays point down and the axle along -x; i < 2 marks the front wheels, which come first
      // in the array.
      vehicle_->addWheel(ToBt(wheels[i]), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                         defaults.suspensionRestLength, defaults.wheelRadius, tuning, i < 2);
      vehicle_->getWheelInfo(i).m_rollInfluence = defaults.rollInfluence;
      vehicle_->applyEngineForce(1500, i);  // Bullet keeps a wheel's engine force between steps
    }
    // As an action, the vehicle is updated by the world inside every step, so Step needs no call
    // of its own for it.
    world_->addAction(vehicle_.get());
  }

  // Declaration order matters: the dispatcher takes config_, and world_ takes all four objects
  // above it, so they must be constructed first and destroyed last.
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  // Bullet does not own shapes. All the obstacles share obstacleShape_, whichever way the statics
  // are built.
  std::unique_ptr<btBoxShape> groundShape_, obstacleShape_, chassisBox_;
  std::unique_ptr<btCompoundShape> compound_, chassisShape_;
  std::vector<std::unique_ptr<btCollisionObject>> statics_;
  std::unique_ptr<btRigidBody> chassis_;
  std::unique_ptr<vehicle::VehicleRaycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
  long steps_ = 0;
};

// The level is built before the loop, so only the steps are timed.
void BM_BareStep(benchmark::State& state) {
  BareLevel level(static_cast<int>(state.range(0)), /*compoundStatics=*/false);
  for (auto _ : state) level.Step();
}
BENCHMARK(BM_BareStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_BareStepCompound(benchmark::State& state) {
  BareLevel level(static_cast<int>(state.range(0)), /*compoundStatics=*/true);
  for (auto _ : state) level.Step();
}
BENCHMARK(BM_BareStepCompound)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
