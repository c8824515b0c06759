#pragma once
// The vehicle package's global settings: one object for the whole process and every scene.
// Main loop only. The menu and options screens write them; cars and on-screen controls read them
// at every physics step, so a change acts from the next step on.

namespace vehicle {

/// The driving behaviour every car of the package drives under.
enum class BehaviourPreset {
  /// The car as its scene data describes it.
  Simulator = 0,
  /// Twice the tyre grip of the scene data: the car corners and brakes harder, and slides less.
  Arcade = 1,
};

/// How the on-screen driving controls take the player's fingers.
enum class MobileControlMode {
  /// Gas, brake, left and right buttons.
  TouchButtons = 0,
  /// Gas and brake buttons; the device's tilt steers.
  Tilt = 1,
  /// Gas and brake buttons; dragging a steering wheel steers.
  SteeringWheel = 2,
  /// One stick: across steers, up is gas, down is brake.
  Joystick = 3,
};

struct GlobalSettings {
  BehaviourPreset behaviourPreset = BehaviourPreset::Simulator;
  MobileControlMode mobileControlMode = MobileControlMode::TouchButtons;
  /// Lets cars whose own `automaticGear` is on shift by themselves (forward gears, and in and
  /// out of reverse while their `manualDirection` is off).
  bool automaticGear = true;

  /// The process's settings.
  static GlobalSettings& Get();
  /// Sets the mode numbered 0..3; returns false and changes nothing for any other number.
  bool SetMobileControlMode(int mode);
  /// Sets the preset numbered 0..1; returns false and changes nothing for any other number.
  bool SetBehaviourPreset(int preset);
  /// Back to the package's defaults (simulator, touch buttons, automatic gear on); for tests.
  void Reset() { *this = GlobalSettings(); }
};

}  // namespace vehicle
