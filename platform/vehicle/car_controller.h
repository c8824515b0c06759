#pragma once
// The car controller: a four-wheeled car on Bullet's raycast vehicle, with an engine, a gearbox,
// a drivetrain and the driver's inputs.
//
// It sits on an object with a RigidBody (the chassis: its mass is the car's mass) and that
// object's box colliders; the wheels are rays, never colliders. The car's forward is its object's
// +z axis, up +y, and the wheel positions are given in the object's local axes.
//
// At every physics step the controller reads, in this order: the inputs (its on-screen controls
// and DrivingInput), a shift under way, its automatic gear changes, the drive direction, the
// drivetrain choice and manualDirection. So whatever the game writes between two steps acts from
// the next step on.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/vehicle/mobile_controls.h"

class btRaycastVehicle;
struct btVehicleRaycaster;

namespace vehicle {

/// Which wheels the engine drives. Scene data writes the number.
enum class Drivetrain : int {
  Front = 0,
  Rear = 1,
  /// All four wheels, each with the full engine torque.
  AllWheel = 2,
  /// All four wheels: each front wheel (100 - b) % and each rear wheel b % of the engine
  /// torque, b being rearBiasPercent.
  Biased = 3,
};

/// One point of the engine's torque curve: newton-metres at full throttle at an engine speed.
struct TorquePoint {
  float rpm = 0;
  float torque = 0;
};

/// Wheel numbers, as wheelTorque() and the dump count them.
enum Wheel { kFrontLeft = 0, kFrontRight = 1, kRearLeft = 2, kRearRight = 3 };

/// A wheel as it is drawn, in the car object's axes: its centre where the suspension holds it,
/// turned by its steering angle about the car's up axis, then by its spin about the axle.
struct WheelPose {
  engine::Vec3 position;
  engine::Quat rotation;
};

class CarController : public engine::Component {
 public:
  CarController();
  ~CarController() override;

  // ---- editor-set (scene data), read when the car starts unless said otherwise ----

  /// Where each wheel's suspension meets the chassis, in metres in the car object's axes.
  engine::Vec3 frontLeftWheel{-0.8f, 0, 1.3f};
  engine::Vec3 frontRightWheel{0.8f, 0, 1.3f};
  engine::Vec3 rearLeftWheel{-0.8f, 0, -1.3f};
  engine::Vec3 rearRightWheel{0.8f, 0, -1.3f};
  /// Metres, above 0.
  float wheelRadius = 0.35f;
  /// Suspension length at rest, metres; the wheel reaches down rest length + radius.
  float suspensionRestLength = 0.3f;
  /// Spring rate per kilogram of car (Bullet's units): 20 soft .. 50 stiff.
  float suspensionStiffness = 30;
  /// Damping while the spring extends and while it compresses (Bullet's units).
  float suspensionDamping = 4.4f;
  float suspensionCompression = 2.3f;
  /// Tyre grip: the largest sideways or driving force as a multiple of the wheel's load.
  /// Read at every step (the behaviour preset scales it).
  float wheelFriction = 2.5f;
  /// 0..1: how much the wheels' side forces roll the body; low keeps the car upright.
  float rollInfluence = 0.1f;
  /// Degrees the front wheels turn at full steering. Read at every step.
  float maxSteerAngle = 30;
  /// Newton-metres of brake per wheel at full brake. Read at every step.
  float maxBrakeTorque = 1500;
  /// Rolling resistance: each wheel on the ground resists rolling with this coefficient times
  /// the load it carries (newtons per newton of its suspension force; 0.015 is a small car's
  /// tyres on asphalt, about 180 N for a 1200 kg car). Read at every step.
  float rollingResistance = 0.015f;
  /// Aerodynamic drag, newtons per (m/s)^2: the air pushes against the car's forward speed v
  /// with dragCoefficient * v^2 (0.4 is a small car: half the air's density times its drag
  /// coefficient times its frontal area; about 280 N at 95 km/h). Read at every step.
  float dragCoefficient = 0.4f;
  /// Full-throttle torque by engine speed, rpm ascending, at least one point; linear between
  /// points and flat beyond the ends.
  std::vector<TorquePoint> torqueCurve{{1000, 120}, {4000, 180}, {6500, 140}};
  /// Engine speed at standstill and the limiter's speed, rpm; no torque at or above maxRpm.
  float idleRpm = 900;
  float maxRpm = 6500;
  /// Forward gear ratios, first gear first, at least one.
  std::vector<float> gearRatios{3.4f, 2.1f, 1.5f, 1.15f, 0.92f};
  float finalDrive = 3.9f;
  /// The car shifts by itself (with the global settings' automatic gear on too). Read at every
  /// step.
  bool automaticGear = true;
  /// Engine speeds of the automatic up- and down-shifts, rpm. Read at every step.
  float upshiftRpm = 5800;
  float downshiftRpm = 2800;
  /// How long a gear change takes, seconds; no engine torque meanwhile.
  float shiftSeconds = 0.3f;
  /// Read at every step.
  Drivetrain drivetrain = Drivetrain::Rear;
  /// b of the biased drivetrain, 0..100. Read at every step.
  float rearBiasPercent = 50;
  /// The on-screen controls that drive this car; may be empty (DrivingInput alone drives it).
  engine::Ref<MobileControls> controls;

  // ---- written by the game, read at every step ----

  /// +1 forward, -1 reverse, 0 neutral (no engine torque). It multiplies the engine torque each
  /// driven wheel gets. +1 when the controller is created.
  int direction = 1;
  /// While true the controller never changes `direction` by itself: no shift into reverse or
  /// back to forward, no automatic gear change while reversing, and gas is the throttle and
  /// brake the brake in both directions. While false (with automatic gear) it shifts into reverse
  /// when the brake is held near standstill, back to forward when the brake is let go, and in
  /// reverse the brake drives backwards and gas brakes. A shift already under way still ends
  /// with its target's direction.
  bool manualDirection = false;

  /// No more engine torque and no fuel from here on: throttle reads 0. Nothing restarts the
  /// engine; the brakes and steering still work.
  void KillEngine();

  bool engineRunning() const { return engineRunning_; }
  /// The forward gear, 1 .. gearRatios.size(); kept while reversing.
  int gear() const { return gear_; }
  bool shifting() const { return shift_.active; }
  /// Engine speed, rpm (0 once the engine is killed).
  float rpm() const { return rpm_; }
  /// Metres per second along the car's forward axis: negative when rolling backwards.
  float speed() const;
  /// Newton-metres given to a wheel (Wheel numbering) at the last step; negative drives it
  /// backwards.
  float wheelTorque(int wheel) const { return wheelTorque_.at(wheel); }
  /// Inputs as the last step used them: throttle is the fuel input, 0..1.
  const Pedals& inputs() const { return inputs_; }
  /// Wheel number `wheel` (Wheel numbering) as the last physics step left it; before the first
  /// step, hanging at the suspension's rest length, straight and unspun.
  WheelPose WheelLocalPose(int wheel) const;

  /// direction, manualDirection, engineRunning, gear, shiftingTo, rpm, speedKmh, throttle,
  /// brake, steer and wheelTorque.
  void DumpState(engine::Json& out) const override;

 protected:
  void OnStart() override;
  void OnFixedUpdate() override;
  void OnDestroy() override;

 private:
  struct Shift {
    bool active = false;
    int gear = 1;
    int direction = 1;
    float remaining = 0;
  };

  void Build();
  Pedals ReadInputs() const;
  void StartShift(int targetGear, int targetDirection);
  void ChooseShift(const Pedals& raw, float speed);
  float CurveTorque(float rpm) const;
  std::array<float, 4> DriveShares() const;

  engine::Ref<engine::RigidBody> body_;
  std::unique_ptr<btVehicleRaycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
  bool engineRunning_ = true;
  int gear_ = 1;
  Shift shift_;
  float rpm_ = 0;
  Pedals inputs_;
  std::array<float, 4> wheelTorque_{};
};

/// A fault in a car's tables: the field, as a JSON pointer below the component
/// ("torqueCurve/2/0"), and what is wrong with it.
struct TableFault {
  std::string field;
  std::string what;
};

/// The first fault of the tables the car is built from (gear ratios, torque curve, drive bias,
/// wheel radius, resistances), or nothing. The scene loader refuses a car with one, and the
/// controller checks again when it starts, for a car set up in code.
std::optional<TableFault> FindTableFault(const CarController& car);

/// Stores `choice` on the controller, which uses it from the next physics step. For a missing
/// or destroyed controller, or a choice outside 0..3, it writes an error line to the engine's
/// log and changes nothing.
void SetDrivetrain(const engine::Ref<CarController>& controller, Drivetrain choice);

}  // namespace vehicle
