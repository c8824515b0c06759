#pragma once
// The follow camera: films the player's car in one of its views, on a camera rig.
//
// The rig is three objects: the root (which carries this component), a pivot below it and the
// inner camera below the pivot, which carries the engine's Camera. A camera looks along its
// object's +z axis with +y up. The views:
//   0 chase      behind and above the car, smoothed; dragging orbits it round the car
//   1 hood       on the hood camera object below the car
//   2 wheel      on the wheel camera object below the car
//   3 fixed      on the fixed camera object of the scene nearest the car, turning to the car
//   4 cinematic  on the nearest cinematic camera object, turning to the car and zooming so the
//                car keeps about the same size in the picture
//   5 top        high above the car looking down, orthographic, the car's heading up the picture
// Code outside the package adds views, mounts and switches (camera_extensions.h).
//
// A view change (the camera button's ChangeView, the camera-change key, the automatic change
// every 10 s) only moves the cycle on and sets the current view; the late pass runs the new
// view's entry steps. Entering any view first puts the pivot and the inner camera back at zero
// local position and rotation and makes the projection perspective; the chase and top views
// then detach the root from its parent keeping its world pose, every other view makes the root
// a child of its object at zero local pose.
//
// The car registers itself at its start (CarController); the camera then looks up the car's
// rigid body, its camera objects and mounts. While the camera renders (its Camera is the first
// active one; headless that is every frame), its field of view approaches the view's target.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/graphics/camera.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/vehicle/camera_point.h"
#include "platform/vehicle/car_controller.h"

namespace vehicle {

/// The package's view values; added views take further values (their AddedCameraView::value).
enum class CameraView : int { Chase = 0, Hood = 1, Wheel = 2, Fixed = 3, Cinematic = 4, Top = 5 };

/// Seconds between two automatic view changes.
constexpr float kAutoChangeSeconds = 10;

class FollowCamera : public engine::Component {
 public:
  FollowCamera();

  // ---- editor-set (scene data) ----

  /// The rig's pivot (a child of the root) and its inner camera (a child of the pivot).
  engine::Ref<engine::SceneObject> pivot;
  engine::Ref<engine::Camera> camera;
  /// The view from the start: a package view or an added one (scene data writes its number).
  /// The cycle position starts at 0 whatever it is.
  CameraView startView = CameraView::Chase;
  /// The switches of the views that need one; a view switched off is passed over by the cycle.
  bool useHoodView = true;
  bool useWheelView = true;
  bool useFixedView = true;
  bool useCinematicView = true;
  bool useTopView = true;
  /// Vertical fields of view, degrees, that each view's field of view approaches.
  float chaseFieldOfView = 60;
  float hoodFieldOfView = 60;
  float wheelFieldOfView = 60;
  float fixedFieldOfView = 40;
  /// Chase view: metres behind and above the car, and how fast the camera catches up with its
  /// place behind the car (per second; about 4, higher is stiffer).
  float chaseDistance = 6;
  float chaseHeight = 2.5f;
  float chaseSmoothing = 4;
  /// Cinematic view: the metres across the car that the picture keeps in view.
  float cinematicFraming = 8;
  /// Top view: metres above the car, and half the picture's height in metres.
  float topHeight = 30;
  float topSize = 12;
  /// Changes the view every 10 s while on.
  bool autoChangeView = false;

  // ---- operations ----

  /// Moves the cycle on to the next position whose condition holds and makes its view the
  /// current view. The camera itself moves in the next late pass. Bound to the camera button.
  void ChangeView();
  /// Turns the automatic view change on (non-zero) or off. Switching it on starts the 10 s anew.
  void SetAutoChangeView(int on);
  /// A drag over the screen, in fractions of its width and height (right and up positive):
  /// in the chase view it orbits the camera round the car (a full width is half a turn).
  void Drag(float dx, float dy);
  /// Takes the car controller on `car` as the camera's car and looks up the car's rigid body,
  /// its camera objects and mounts, then runs the current view's entry steps. An object without
  /// a car controller leaves the camera without a car.
  void SetTarget(engine::SceneObject& car);

  // ---- for the views added from outside the package ----

  /// An added switch (AddSwitch); throws std::out_of_range for a name never added.
  bool& Switch(std::string_view name);
  const bool& Switch(std::string_view name) const;
  /// The mount found under `name` at the last lookup: empty when none was found (or no lookup
  /// ran), destroyed when its object has gone since.
  engine::Ref<engine::Component> Mount(std::string_view name) const;
  /// Makes the root a child of `parent`, at zero local position and identity local rotation.
  void AttachRootTo(engine::SceneObject& parent);
  void SetTargetFieldOfView(float degrees) { targetFieldOfView_ = degrees; }

  // ---- state ----

  int view() const { return view_; }
  /// The view's name: "chase", "hood", ..., or an added view's own.
  std::string ViewName(int view) const;
  int cyclePosition() const { return cyclePosition_; }
  float targetFieldOfView() const { return targetFieldOfView_; }
  const engine::Ref<CarController>& car() const { return car_; }
  /// Whether the camera's Camera is the one that renders.
  bool Renders() const;

  /// view, viewName, cyclePosition, fieldOfView, targetFieldOfView, car, mounts, rootParent,
  /// autoChangeIn.
  void DumpState(engine::Json& out) const override;

  /// The first active follow camera takes a car that starts while it has none.
  static void CarStarted(CarController& car);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  bool Holds(int cyclePosition) const;
  /// The car's rigid body and camera objects, then the mounts, then the current view's entry.
  void Lookup();
  void Enter(int view);
  void EnterCommon();
  void Detach();
  void EveryFrame(int view);
  void FollowChase(float dt);
  void FollowTop();
  void TurnToCar();
  /// The live camera point of `points` nearest the car; empty when none lives.
  engine::Ref<CameraPoint> Nearest(const std::vector<engine::Ref<CameraPoint>>& points) const;

  engine::Ref<CarController> car_;
  engine::Ref<engine::RigidBody> body_;
  bool lookedUp_ = false;
  engine::Ref<CameraPoint> hood_;
  engine::Ref<CameraPoint> wheel_;
  /// Every fixed and cinematic camera object of the scene, in scene order.
  std::vector<engine::Ref<CameraPoint>> fixed_;
  std::vector<engine::Ref<CameraPoint>> cinematic_;
  /// By the added mounts' names.
  std::map<std::string, engine::Ref<engine::Component>, std::less<>> mounts_;
  std::map<std::string, bool, std::less<>> switches_;

  int view_ = 0;
  /// The view the last late pass (or lookup) entered; -1 before the first.
  int seenView_ = -1;
  int cyclePosition_ = 0;
  float targetFieldOfView_ = 60;
  /// Game seconds since the last automatic change, or since it was switched on.
  double autoElapsed_ = 0;
  /// Chase orbit round the car, degrees: yaw to the right of straight behind, pitch up.
  float orbitYaw_ = 0;
  float orbitPitch_ = 0;
  /// The camera object of the fixed or cinematic view the root rides on now.
  engine::Ref<CameraPoint> standingAt_;
};

}  // namespace vehicle
