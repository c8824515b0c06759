#include "platform/vehicle/car_controller.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/core/errors.h"
#include "platform/engine/core/internal/engine.h"
#include "platform/engine/physics/internal/physics_world.h"
#include "platform/engine/scene/scene.h"
#include "platform/vehicle/driving_input.h"
#include "platform/vehicle/follow_camera.h"
#include "platform/vehicle/global_settings.h"
#include "platform/vehicle/vehicle_raycaster.h"

namespace vehicle {

namespace {

/// A pedal counts as held above this.
constexpr float kPedalHeld = 0.1f;
/// Below this speed, m/s, the car is at a standstill for the shift into reverse.
constexpr float kStandstill = 0.5f;
constexpr float kPi = 3.14159265358979f;
/// m/s: a driven wheel's rolling resistance grows from 0 at a standstill to its full value at
/// this speed, so it never flips sign from step to step around zero.
constexpr float kRollingRamp = 0.1f;

btVector3 ToBt(engine::Vec3 v) {
  return {v.x, v.y, v.z};
}

float ForwardSpeed(const btRigidBody& chassis) {
  const btVector3 forward = chassis.getWorldTransform().getBasis().getColumn(2);
  return chassis.getLinearVelocity().dot(forward);
}

}  // namespace

CarController::CarController() = default;
CarController::~CarController() = default;

void CarController::KillEngine() {
  engineRunning_ = false;
}

float CarController::speed() const {
  if (!body_) return 0;
  const btRigidBody* chassis = object().scene().physics().PeekNativeBody(*body_);
  return chassis ? ForwardSpeed(*chassis) : 0.0f;
}

WheelPose CarController::WheelLocalPose(int wheel) const {
  const engine::Vec3 mounts[4] = {frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel};
  const engine::Vec3 mount = mounts[wheel];
  if (!vehicle_) return {{mount.x, mount.y - suspensionRestLength, mount.z}, {}};
  const btWheelInfo& info = vehicle_->getWheelInfo(wheel);
  const float length = info.m_raycastInfo.m_isInContact ? info.m_raycastInfo.m_suspensionLength
                                                        : suspensionRestLength;
  const btVector3& c = info.m_chassisConnectionPointCS;
  // As Bullet turns its wheel transform: steering about up (+y), spin about the axle (-x) by
  // minus the rotation, i.e. about +x by the rotation.
  const float steer = info.m_steering / 2, spin = info.m_rotation / 2;
  const engine::Quat steering{std::cos(steer), 0, std::sin(steer), 0};
  const engine::Quat spinning{std::cos(spin), std::sin(spin), 0, 0};
  return {{c.x(), c.y() - length, c.z()}, steering * spinning};
}

void CarController::OnStart() {
  Build();
  FollowCamera::CarStarted(*this);
}

void CarController::Build() {
  body_ = GetComponent<engine::RigidBody>();
  if (!body_) throw engine::NullReferenceError("a CarController needs a RigidBody on its object");
  if (const auto fault = FindTableFault(*this))
    throw std::invalid_argument(fault->field + ": " + fault->what);

  engine::PhysicsWorld& world = object().scene().physics();
  btRigidBody* chassis = body_->native();
  if (!chassis) throw engine::NullReferenceError("the car's rigid body is not in the world");
  // A sleeping chassis ignores the throttle.
  chassis->setActivationState(DISABLE_DEACTIVATION);

  btRaycastVehicle::btVehicleTuning tuning;
  tuning.m_suspensionStiffness = suspensionStiffness;
  tuning.m_suspensionDamping = suspensionDamping;
  tuning.m_suspensionCompression = suspensionCompression;
  tuning.m_frictionSlip = wheelFriction;
  tuning.m_maxSuspensionTravelCm = suspensionRestLength * 100;
  // Room for landings: four times the load a wheel carries at rest.
  tuning.m_maxSuspensionForce = std::max(body_->mass, 1.0f) * 9.81f;
  raycaster_ = std::make_unique<VehicleRaycaster>(world.native(), *chassis);
  vehicle_ = std::make_unique<btRaycastVehicle>(tuning, chassis, raycaster_.get());
  // y up, z forward: Bullet's default is z up, which flips the speed's sign and the roll axis.
  vehicle_->setCoordinateSystem(0, 1, 2);
  const btVector3 down(0, -1, 0), axle(-1, 0, 0);
  const engine::Vec3 positions[4] = {frontLeftWheel, frontRightWheel, rearLeftWheel,
                                     rearRightWheel};
  for (int i = 0; i < 4; ++i) {
    btWheelInfo& wheel = vehicle_->addWheel(ToBt(positions[i]), down, axle, suspensionRestLength,
                                            wheelRadius, tuning, i < 2);
    wheel.m_rollInfluence = rollInfluence;
    // Bullet leaves what its first step computes unset, and the first fixed step reads the
    // load before that: a wheel starts off the ground, unloaded, not skidding.
    wheel.m_wheelsSuspensionForce = 0;
    wheel.m_skidInfo = 1;
    wheel.m_clippedInvContactDotSuspension = 1;
    wheel.m_suspensionRelativeVelocity = 0;
    wheel.m_raycastInfo.m_isInContact = false;
    wheel.m_raycastInfo.m_suspensionLength = suspensionRestLength;
    wheel.m_raycastInfo.m_contactNormalWS = -down;
    wheel.m_raycastInfo.m_contactPointWS = wheel.m_raycastInfo.m_hardPointWS;
    wheel.m_raycastInfo.m_groundObject = nullptr;
  }
  world.AddAction(*body_, *vehicle_);
}

void CarController::OnDestroy() {
  if (vehicle_) object().scene().physics().RemoveAction(*vehicle_);
}

Pedals CarController::ReadInputs() const {
  Pedals screen;
  if (controls && controls->object().ActiveInHierarchy()) screen = controls->Read();
  using Kind = DrivingInput::Kind;
  Pedals p;
  p.throttle = std::clamp(std::max(screen.throttle, DrivingInput::Get(Kind::Throttle)), 0.0f, 1.0f);
  p.brake = std::clamp(std::max(screen.brake, DrivingInput::Get(Kind::Brake)), 0.0f, 1.0f);
  p.steer = std::clamp(screen.steer + DrivingInput::Get(Kind::Steer), -1.0f, 1.0f);
  return p;
}

void CarController::StartShift(int targetGear, int targetDirection) {
  shift_ = {true, targetGear, targetDirection, shiftSeconds};
}

void CarController::ChooseShift(const Pedals& raw, float speed) {
  if (shift_.active || !engineRunning_) return;
  if (!(automaticGear && GlobalSettings::Get().automaticGear)) return;
  if (!manualDirection) {
    if (direction == 1 && raw.brake > kPedalHeld && std::abs(speed) < kStandstill) {
      StartShift(1, -1);
      return;
    }
    if (direction == -1 && raw.brake <= kPedalHeld) {
      StartShift(1, 1);
      return;
    }
  }
  // Up- and down-shifts are forward gears' business only: none while reversing or in neutral.
  if (direction != 1) return;
  const int top = static_cast<int>(gearRatios.size());
  if (rpm_ > upshiftRpm && gear_ < top)
    StartShift(gear_ + 1, 1);
  else if (rpm_ < downshiftRpm && gear_ > 1)
    StartShift(gear_ - 1, 1);
}

float CarController::CurveTorque(float rpm) const {
  if (rpm <= torqueCurve.front().rpm) return torqueCurve.front().torque;
  for (size_t i = 1; i < torqueCurve.size(); ++i)
    if (rpm <= torqueCurve[i].rpm) {
      const TorquePoint& a = torqueCurve[i - 1];
      const TorquePoint& b = torqueCurve[i];
      return a.torque + (b.torque - a.torque) * (rpm - a.rpm) / (b.rpm - a.rpm);
    }
  return torqueCurve.back().torque;
}

std::array<float, 4> CarController::DriveShares() const {
  switch (drivetrain) {
    case Drivetrain::Front:
      return {1, 1, 0, 0};
    case Drivetrain::Rear:
      return {0, 0, 1, 1};
    case Drivetrain::AllWheel:
      return {1, 1, 1, 1};
    case Drivetrain::Biased: {
      const float rear = rearBiasPercent / 100.0f, front = 1 - rear;
      return {front, front, rear, rear};
    }
  }
  return {0, 0, 0, 0};
}

void CarController::OnFixedUpdate() {
  if (!vehicle_ || !body_) return;
  const btRigidBody* chassis = object().scene().physics().PeekNativeBody(*body_);
  if (!chassis) return;
  const float dt = engine::PhysicsWorld::kFixedStep;
  const float carSpeed = ForwardSpeed(*chassis);
  const Pedals raw = ReadInputs();

  if (shift_.active) {
    shift_.remaining -= dt;
    if (shift_.remaining <= 1e-6f) {
      gear_ = shift_.gear;
      direction = shift_.direction;
      shift_.active = false;
    }
  }
  gear_ = std::clamp(gear_, 1, static_cast<int>(gearRatios.size()));
  const float ratio = gearRatios[gear_ - 1] * finalDrive;
  const float wheelRpm = std::abs(carSpeed) / (2 * kPi * wheelRadius) * 60;
  rpm_ = engineRunning_ ? std::max(idleRpm, wheelRpm * ratio) : 0.0f;
  ChooseShift(raw, carSpeed);

  Pedals in = raw;
  if (!manualDirection && automaticGear && GlobalSettings::Get().automaticGear && direction == -1)
    std::swap(in.throttle, in.brake);
  if (!engineRunning_) in.throttle = 0;
  inputs_ = in;

  const bool driving = engineRunning_ && !shift_.active && rpm_ < maxRpm;
  const float engineTorque = driving ? CurveTorque(rpm_) * in.throttle : 0.0f;
  const float axleTorque = engineTorque * ratio * static_cast<float>(direction);
  const std::array<float, 4> shares = DriveShares();
  const float grip = GlobalSettings::Get().behaviourPreset == BehaviourPreset::Arcade ? 2.0f : 1.0f;
  // Bullet ignores a wheel's brake while it has an engine force, so braking cuts the drive.
  const float brakeImpulse = in.brake * maxBrakeTorque / wheelRadius * dt;
  const float steerAngle = in.steer * maxSteerAngle * kPi / 180;
  // The air's drag and the driven wheels' rolling resistance push on the chassis against its
  // forward speed. A wheel without drive rolls against its brake instead: Bullet's solver turns
  // a brake impulse into just what stops the wheel's contact, never more, so a coasting car
  // comes to rest and a car at rest stays there, with no sign flipping around zero.
  float resistance = -std::max(dragCoefficient, 0.0f) * carSpeed * std::abs(carSpeed);
  const float crr = std::max(rollingResistance, 0.0f);
  for (int i = 0; i < 4; ++i) {
    wheelTorque_[i] = in.brake > 0 ? 0.0f : axleTorque * shares[i];
    // The load the wheel carried at the last step: 0 while it is off the ground.
    const float rolling = crr * std::max(vehicle_->getWheelInfo(i).m_wheelsSuspensionForce, 0.0f);
    float brake = brakeImpulse;
    if (wheelTorque_[i] != 0)  // Bullet ignores the brake of a wheel with an engine force
      resistance -= rolling * std::clamp(carSpeed / kRollingRamp, -1.0f, 1.0f);
    else
      brake += rolling * dt;
    vehicle_->applyEngineForce(wheelTorque_[i] / wheelRadius, i);
    vehicle_->setBrake(brake, i);
    vehicle_->getWheelInfo(i).m_frictionSlip = wheelFriction * grip;
    if (i < 2) vehicle_->setSteeringValue(steerAngle, i);
  }
  if (resistance != 0) {
    // The chassis the vehicle drives; Bullet clears the force after the step.
    const btVector3 forward = chassis->getWorldTransform().getBasis().getColumn(2);
    vehicle_->getRigidBody()->applyCentralForce(forward * resistance);
  }
}

void CarController::DumpState(engine::Json& out) const {
  out["direction"] = direction;
  out["manualDirection"] = manualDirection;
  out["engineRunning"] = engineRunning_;
  out["gear"] = gear_;
  out["shiftingTo"] =
      shift_.active ? engine::Json::array({shift_.gear, shift_.direction}) : engine::Json(nullptr);
  out["rpm"] = rpm_;
  out["speedKmh"] = speed() * 3.6f;
  out["throttle"] = inputs_.throttle;
  out["brake"] = inputs_.brake;
  out["steer"] = inputs_.steer;
  out["wheelTorque"] =
      engine::Json::array({wheelTorque_[0], wheelTorque_[1], wheelTorque_[2], wheelTorque_[3]});
}

std::optional<TableFault> FindTableFault(const CarController& car) {
  if (car.gearRatios.empty()) return TableFault{"gearRatios", "expected at least one gear ratio"};
  for (size_t i = 0; i < car.gearRatios.size(); ++i)
    if (!(car.gearRatios[i] > 0))
      return TableFault{"gearRatios/" + std::to_string(i), "expected a gear ratio above 0"};
  if (!(car.finalDrive > 0)) return TableFault{"finalDrive", "expected a ratio above 0"};
  if (car.torqueCurve.empty())
    return TableFault{"torqueCurve", "expected at least one point [rpm, newton-metres]"};
  for (size_t i = 0; i < car.torqueCurve.size(); ++i) {
    const std::string at = "torqueCurve/" + std::to_string(i);
    if (!(car.torqueCurve[i].rpm >= 0)) return TableFault{at + "/0", "expected 0 rpm or more"};
    if (i > 0 && !(car.torqueCurve[i].rpm > car.torqueCurve[i - 1].rpm))
      return TableFault{at + "/0",
                        "expected an engine speed above the point before's: the "
                        "curve's rpm must rise"};
    if (!(car.torqueCurve[i].torque >= 0))
      return TableFault{at + "/1", "expected a torque of 0 or more"};
  }
  if (!(car.rearBiasPercent >= 0 && car.rearBiasPercent <= 100))
    return TableFault{"rearBiasPercent", "expected a percentage within 0..100"};
  if (!(car.wheelRadius > 0)) return TableFault{"wheelRadius", "expected a radius above 0"};
  if (!(car.rollingResistance >= 0))
    return TableFault{"rollingResistance", "expected a coefficient of 0 or more"};
  if (!(car.dragCoefficient >= 0))
    return TableFault{"dragCoefficient", "expected a coefficient of 0 or more"};
  return std::nullopt;
}

void SetDrivetrain(const engine::Ref<CarController>& controller, Drivetrain choice) {
  engine::Log& log = engine::Engine::Current().log();
  if (!controller) {
    log.Error("NullReferenceError", "vehicle::SetDrivetrain", "",
              std::string(controller.IsEmpty() ? "no car controller"
                                               : "the car controller has been destroyed") +
                  "; the drivetrain stays as it was");
    return;
  }
  const int value = static_cast<int>(choice);
  if (value < 0 || value > 3) {
    log.Error("ArgumentError", "vehicle::SetDrivetrain", controller->object().Path(),
              "drivetrain " + std::to_string(value) +
                  " is none of 0 front, 1 rear, 2 all-wheel, 3 biased; the drivetrain stays as "
                  "it was");
    return;
  }
  controller->drivetrain = choice;
}

}  // namespace vehicle
