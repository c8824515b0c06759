/*
 * Places and turns a camera root in one of six built-in views of a car, or in a view added through
 * CameraExtensions. ChangeView, called directly or by the timer in OnUpdate, picks view_;
 * OnLateUpdate sees that it differs from seenView_, runs Enter once, and then runs EveryFrame at
 * each late update. Lookup has to find the car's body and camera points first: it runs from
 * SetTarget, or from OnUpdate while this camera renders, and enters the current view itself. Views
 * write targetFieldOfView_, and the camera's own field of view eases towards it.
 */
#include "platform/vehicle/follow_camera.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/scene/registry.h"
#include "platform/engine/scene/scene.h"
#include "platform/vehicle/camera_extensions.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/interpolation_reset_routine.h"

namespace vehicle {

namespace {

using engine::Quat;
using engine::SceneObject;
using engine::Vec3;

constexpr float kPi = 3.14159265358979f;
constexpr float kDegrees = 180 / kPi;
/// The field of view moves this share of the way to its target per second.
constexpr float kFieldOfViewRate = 5;
/// Metres above the car's origin that the chase, fixed and cinematic views aim at.
constexpr float kAimHeight = 0.8f;
/// Game time slack when counting to the automatic change, far below a frame.
constexpr double kTimeSlack = 1e-4;

// Indexed by view number in ViewName, so the order must match the values of CameraView.
const char* const kPackageViewNames[] = {"chase", "hood", "wheel", "fixed", "cinematic", "top"};

// A vector too short to have a usable direction gives `fallback` instead of a division by nearly
// zero.
Vec3 Normalized(Vec3 v, Vec3 fallback) {
  const float length = v.Length();
  return length > 1e-5f ? v * (1 / length) : fallback;
}

/// The rotation that turns +z to `forward` and keeps +y as near `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 f = Normalized(forward, {0, 0, 1});
  // Up cross forward gives the right-hand axis: up +y and forward +z give +x. The order of the
  // operands matters, as swapping them would mirror the axis.
  Vec3 r = engine::Cross(up, f);
  if (r.Length() < 1e-5f) r = engine::Cross(Vec3{0, 0, 1}, f);  // looking straight along up
  if (r.Length() < 1e-5f) r = {1, 0, 0};
  r = Normalized(r, {1, 0, 0});
  const Vec3 u = engine::Cross(f, r);
  // The rotation matrix has the columns r, u, f.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quat q;
  // The quaternion is written w, x, y, z. Each branch takes the root for a component that is large
  // in its case, so s, four times that component, is never near zero as a divisor. Looking
  // straight down with +z as up gives trace 1, s = 2.83 and w = x = 0.707, a quarter turn about x.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1) * 2;
    q = {0.25f * s, (m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
    q = {(m21 - m12) / s, 0.25f * s, (m01 + m10) / s, (m02 + m20) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
    q = {(m02 - m20) / s, (m01 + m10) / s, 0.25f * s, (m12 + m21) / s};
  } else {
    const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
    q = {(m10 - m01) / s, (m02 + m20) / s, (m12 + m21) / s, 0.25f * s};
  }
  return q.Normalized();
}

/// The car's forward along the ground.
Vec3 Heading(const SceneObject& car) {
  // Dropping y keeps the views level when the car pitches on a slope. A car pointing straight up
  // or down has no heading left and gets +z.
  Vec3 forward = car.WorldRotation().Rotate({0, 0, 1});
  forward.y = 0;
  return Normalized(forward, {0, 0, 1});
}

/// Visits `object` and, depth first, its descendants that are active in the hierarchy, until
/// `visit` returns false.
bool ForEachActiveBelow(SceneObject& object, const std::function<bool(SceneObject&)>& visit) {
  // An inactive object is skipped with its whole subtree, yet returns true so that the walk goes
  // on with its siblings. False means only that `visit` asked to stop, and it ends the walk at
  // every level above.
  if (!object.ActiveInHierarchy()) return true;
  if (!visit(object)) return false;
  for (const auto& child : object.children())
    if (child->activeSelf() && !ForEachActiveBelow(*child, visit)) return false;
  return true;
}

/// The first camera point of `kind` on `car` or below it.
engine::Ref<CameraPoint> FirstPointBelow(SceneObject& car, CameraPoint::Kind kind) {
  CameraPoint* found = nullptr;
  ForEachActiveBelow(car, [&](SceneObject& o) {
    for (const auto& c : o.components())
      if (auto* point = dynamic_cast<CameraPoint*>(c.get()); point && point->kind == kind) {
        found = point;
        return false;
      }
    return true;
  });
  return found;
}

}  // namespace

// Each camera holds its own copy of the switches, so changing one here leaves other cameras alone.
// Switch() covers those registered later.
FollowCamera::FollowCamera() {
  for (const auto& [name, initial] : CameraExtensions::Global().switches())
    switches_.emplace(name, initial);
}

// ---- operations -----------------------------------------------------------------------------

void FollowCamera::ChangeView() {
  // Steps to the next cycle entry whose conditions hold, skipping the others. The position only
  // grows until it wraps, so the loop ends after at most one pass. Wrapping goes to position 0 and
  // Chase without asking Holds, which makes Chase the view that is there when nothing else is.
  // Only view_ changes here; the next late update enters it.
  const auto& cycle = CameraExtensions::Global().cycle();
  const int length = static_cast<int>(cycle.size());
  while (true) {
    ++cyclePosition_;
    if (cyclePosition_ >= length) {
      cyclePosition_ = 0;
      view_ = static_cast<int>(CameraView::Chase);
      break;
    }
    if (Holds(cyclePosition_)) {
      view_ = cycle[cyclePosition_].view;
      break;
    }
  }
  engine::Engine::Current().Trace("camera: " + ViewName(view_) + " (cycle position " +
                                  std::to_string(cyclePosition_) + ")");
}

// Any non-zero value turns the timer on. The count restarts on each call, even when the timer was
// already running.
void FollowCamera::SetAutoChangeView(int on) {
  autoChangeView = on != 0;
  autoElapsed_ = 0;
}

void FollowCamera::Drag(float dx, float dy) {
  if (view_ != static_cast<int>(CameraView::Chase)) return;
  // The yaw wraps into -180..180 instead of growing: 170 plus a drag of 0.1 (18 degrees) is 188,
  // stored as -172. The pitch stops at its limits, so the camera neither dives far below the car
  // nor passes over its top.
  orbitYaw_ = std::remainder(orbitYaw_ + dx * 180, 360.0f);
  orbitPitch_ = std::clamp(orbitPitch_ + dy * 90, -15.0f, 60.0f);
}

void FollowCamera::SetTarget(SceneObject& car) {
  // A car object without a CarController leaves car_ empty; Lookup then returns at once and the
  // late update does nothing.
  car_ = car.GetComponent<CarController>();
  body_ = nullptr;
  lookedUp_ = false;
  Lookup();
}

// ---- for added views ------------------------------------------------------------------------

bool& FollowCamera::Switch(std::string_view name) {
  // Returns a reference into this camera's own table, so the caller can write the switch through
  // it. An unknown name throws std::out_of_range.
  auto it = switches_.find(name);
  if (it == switches_.end()) {
    // A switch added after this camera was made starts at its initial value.
    for (const auto& [added, initial] : CameraExtensions::Global().switches())
      if (added == name) return switches_.emplace(added, initial).first->second;
    throw std::out_of_range("the follow camera has no switch \"" + std::string(name) + "\"");
  }
  return it->second;
}

const bool& FollowCamera::Switch(std::string_view name) const {
  // The const form cannot store a late switch, so it returns the registered initial value without
  // adding it to the table.
  if (auto it = switches_.find(name); it != switches_.end()) return it->second;
  for (const auto& [added, initial] : CameraExtensions::Global().switches())
    if (added == name) return initial;
  throw std::out_of_range("the follow camera has no switch \"" + std::string(name) + "\"");
}

engine::Ref<engine::Component> FollowCamera::Mount(std::string_view name) const {
  // An unknown name and a mount that found no component both give an empty reference.
  auto it = mounts_.find(name);
  return it == mounts_.end() ? engine::Ref<engine::Component>() : it->second;
}

void FollowCamera::AttachRootTo(SceneObject& parent) {
  // The parent's pose is taken over exactly: the old world pose is dropped and the local offset
  // and rotation are cleared. From then on the root moves with the parent.
  object().SetParent(&parent, /*keepWorldPose=*/false);
  object().SetLocalPosition({});
  object().SetLocalRotation({});
}

// ---- state ----------------------------------------------------------------------------------

std::string FollowCamera::ViewName(int view) const {
  // Built-in numbers come first, then added views; any other number still gets a printable name,
  // such as "view 42".
  if (view >= 0 && view < 6) return kPackageViewNames[view];
  if (const AddedCameraView* added = CameraExtensions::Global().FindView(view)) return added->name;
  return "view " + std::to_string(view);
}

bool FollowCamera::Renders() const {
  // Being active is not enough: this camera has to be the first active one found.
  return camera && engine::FindFirstActive<engine::Camera>() == camera;
}

void FollowCamera::DumpState(engine::Json& out) const {
  out["view"] = view_;
  out["viewName"] = ViewName(view_);
  out["cyclePosition"] = cyclePosition_;
  out["fieldOfView"] = camera ? engine::Json(camera->fieldOfView) : engine::Json(nullptr);
  out["targetFieldOfView"] = targetFieldOfView_;
  out["car"] = engine::DumpRef(car_, [](const CarController& c) { return c.object().Path(); });
  engine::Json mounts = engine::Json::object();
  for (const AddedCameraMount& m : CameraExtensions::Global().mounts())
    mounts[m.name] = engine::DumpRef(Mount(m.name),
                                     [](const engine::Component& c) { return c.object().Path(); });
  out["mounts"] = std::move(mounts);
  const SceneObject* parent = object().parent();
  out["rootParent"] = parent ? engine::Json(parent->Path()) : engine::Json(nullptr);
  out["autoChangeIn"] =
      autoChangeView ? engine::Json(kAutoChangeSeconds - autoElapsed_) : engine::Json(nullptr);
}

void FollowCamera::CarStarted(CarController& car) {
  // The first car to start claims the camera. Cars that start later are ignored while it still has
  // one.
  engine::Ref<FollowCamera> camera = engine::FindFirstActive<FollowCamera>();
  if (!camera || camera->car_) return;
  // What the camera's lookup and entry steps throw is the camera's error, not the car's.
  engine::Engine::Current().Dispatch(*camera, "SetTarget",
                                     [&] { camera->SetTarget(car.object()); });
}

// ---- handlers -------------------------------------------------------------------------------

void FollowCamera::OnCreate() {
  view_ = static_cast<int>(startView);
  // Starting the target at the camera's own field of view keeps it from drifting before a view is
  // entered.
  targetFieldOfView_ = camera ? camera->fieldOfView : chaseFieldOfView;
}

void FollowCamera::OnUpdate() {
  if (autoChangeView) {
    autoElapsed_ += engine::DeltaTime();
    // The slack makes up for rounding in the summed frame times, so a count that falls a hair
    // short does not wait another frame.
    if (autoElapsed_ + kTimeSlack >= kAutoChangeSeconds) {
      // Subtracting the period, not zeroing the count, carries the overshoot into the next period,
      // so the changes do not drift later with each frame.
      autoElapsed_ -= kAutoChangeSeconds;
      ChangeView();
    }
  }
  // Looks again when the body reference is empty, for instance after the body was destroyed.
  if (car_ && (!lookedUp_ || !body_) && Renders()) Lookup();
}

void FollowCamera::OnLateUpdate() {
  if (!car_ || !body_ || !car_->object().ActiveInHierarchy()) return;
  if (view_ != seenView_) {
    // Recorded before the entry steps: entry steps that fail (a view whose object has gone) are
    // logged once, not in every frame.
    seenView_ = view_;
    Enter(view_);
  }
  EveryFrame(view_);
  if (Renders()) {
    // Moves a share of the remaining gap: at 0.02 s a frame that is 10 %. The cap at 1 makes a
    // frame of 0.2 s or longer land on the target instead of overshooting it.
    const float t = std::min(1.0f, kFieldOfViewRate * engine::DeltaTime());
    camera->fieldOfView += (targetFieldOfView_ - camera->fieldOfView) * t;
  }
}

// ---- cycle and lookup -----------------------------------------------------------------------

bool FollowCamera::Holds(int cyclePosition) const {
  const CameraCycleEntry& entry = CameraExtensions::Global().cycle().at(cyclePosition);
  // An added entry without a condition never holds, so ChangeView passes over it.
  if (entry.added) return entry.added->condition && entry.added->condition(*this);
  // The lists can keep references to points that have since gone, so a non-empty list is not
  // enough; one must still be live.
  auto anyLive = [](const std::vector<engine::Ref<CameraPoint>>& points) {
    return std::any_of(points.begin(), points.end(), [](const auto& p) { return bool(p); });
  };
  // Views that ride on an object need both their switch and that object, because Enter uses the
  // object without checking. Top needs only its switch.
  switch (static_cast<CameraView>(entry.view)) {
    case CameraView::Chase:
      return true;
    case CameraView::Hood:
      return useHoodView && hood_;
    case CameraView::Wheel:
      return useWheelView && wheel_;
    case CameraView::Fixed:
      return useFixedView && anyLive(fixed_);
    case CameraView::Cinematic:
      return useCinematicView && anyLive(cinematic_);
    case CameraView::Top:
      return useTopView;
  }
  return false;
}

void FollowCamera::Lookup() {
  if (!car_) return;
  // Set before the searches and entry steps, so that if one of them throws while the body is
  // present, OnUpdate does not repeat the lookup every frame.
  lookedUp_ = true;
  SceneObject& carObject = car_->object();
  body_ = carObject.GetComponent<engine::RigidBody>();
  hood_ = FirstPointBelow(carObject, CameraPoint::Kind::Hood);
  wheel_ = FirstPointBelow(carObject, CameraPoint::Kind::Wheel);
  // Lookup can run more than once, so the lists are emptied first to avoid holding points twice.
  // Unlike hood and wheel points, these are gathered from the whole scene, since they stand beside
  // the road.
  fixed_.clear();
  cinematic_.clear();
  object().scene().ForEachObject([&](SceneObject& o, bool active) {
    if (active)
      for (const auto& c : o.components())
        if (auto* point = dynamic_cast<CameraPoint*>(c.get())) {
          if (point->kind == CameraPoint::Kind::Fixed) fixed_.emplace_back(point);
          if (point->kind == CameraPoint::Kind::Cinematic) cinematic_.emplace_back(point);
        }
    return true;
  });
  for (const AddedCameraMount& mount : CameraExtensions::Global().mounts()) {
    engine::Component* found = nullptr;
    ForEachActiveBelow(carObject, [&](SceneObject& o) {
      for (const auto& c : o.components())
        if (mount.matches(*c)) {
          found = c.get();
          return false;
        }
      return true;
    });
    // Stored even when nothing matched, which clears a mount found on an earlier car.
    mounts_[mount.name] = found;
  }
  // Marked as seen so that the next late update does not enter the view again. Entering here is
  // needed even when the view number is unchanged, because its objects may now belong to another
  // car.
  seenView_ = view_;
  Enter(view_);
}

// ---- views ----------------------------------------------------------------------------------

void FollowCamera::Enter(int view) {
  // Runs before every view's own steps, so nothing the previous view did to the pivot or camera
  // carries over.
  EnterCommon();
  if (const AddedCameraView* added = CameraExtensions::Global().FindView(view)) {
    if (added->enter) added->enter(*this);
    return;
  }
  switch (static_cast<CameraView>(view)) {
    case CameraView::Chase:
      Detach();
      // Each entry starts directly behind the car, whatever orbit the last chase had.
      orbitYaw_ = orbitPitch_ = 0;
      targetFieldOfView_ = chaseFieldOfView;
      break;
    case CameraView::Hood:
      AttachRootTo(hood_->object());
      targetFieldOfView_ = hoodFieldOfView;
      hood_->StartRoutine(std::make_unique<InterpolationResetRoutine>(*hood_));
      break;
    case CameraView::Wheel:
      AttachRootTo(wheel_->object());
      targetFieldOfView_ = wheelFieldOfView;
      break;
    case CameraView::Fixed:
    case CameraView::Cinematic:
      standingAt_ = Nearest(view == static_cast<int>(CameraView::Fixed) ? fixed_ : cinematic_);
      AttachRootTo(standingAt_->object());
      targetFieldOfView_ = fixedFieldOfView;
      // Aims within the same call; otherwise the root would keep the camera object's rotation
      // until the next late update.
      EveryFrame(view);
      break;
    case CameraView::Top:
      Detach();
      // The orthographic size sets the scale here, so targetFieldOfView_ keeps its previous value.
      // EnterCommon turns the projection back for the next view.
      camera->orthographic = true;
      camera->orthographicSize = topSize;
      EveryFrame(view);
      break;
  }
}

void FollowCamera::EnterCommon() {
  // Pivot and camera must both be set before any view is entered.
  pivot->SetLocalPosition({});
  pivot->SetLocalRotation({});
  camera->object().SetLocalPosition({});
  camera->object().SetLocalRotation({});
  camera->orthographic = false;
}

void FollowCamera::Detach() {
  // Keeping the world pose lets the chase view glide from where the last view stood instead of
  // jumping.
  object().SetParent(nullptr, /*keepWorldPose=*/true);
}

void FollowCamera::EveryFrame(int view) {
  if (const AddedCameraView* added = CameraExtensions::Global().FindView(view)) {
    if (added->everyFrame) added->everyFrame(*this);
    return;
  }
  switch (static_cast<CameraView>(view)) {
    case CameraView::Chase:
      FollowChase(engine::DeltaTime());
      break;
    case CameraView::Fixed:
    case CameraView::Cinematic: {
      // The car has passed to another stretch of road: on to the camera object nearest it.
      const bool fixed = view == static_cast<int>(CameraView::Fixed);
      engine::Ref<CameraPoint> nearest = Nearest(fixed ? fixed_ : cinematic_);
      // Reattaches only when the nearest point changes. If no point is live, the root stays where
      // it is.
      if (nearest && !(nearest == standingAt_)) {
        standingAt_ = nearest;
        AttachRootTo(nearest->object());
      }
      TurnToCar();
      if (!fixed) {
        const float distance = (car_->object().WorldPosition() - object().WorldPosition()).Length();
        // The angle that spans cinematicFraming metres at the car's distance: a framing of 10 at
        // 50 m gives 2 * atan(0.1), about 11.4 degrees. It narrows as the car drives away, within
        // 5 degrees and fixedFieldOfView, which must therefore be at least 5.
        targetFieldOfView_ =
            std::clamp(2 * std::atan(cinematicFraming / 2 / std::max(distance, 0.1f)) * kDegrees,
                       5.0f, fixedFieldOfView);
      }
      break;
    }
    case CameraView::Top:
      FollowTop();
      break;
    case CameraView::Hood:
    case CameraView::Wheel:
      break;  // the root rides on its camera object
  }
}

void FollowCamera::FollowChase(float dt) {
  const SceneObject& car = car_->object();
  const Vec3 carPosition = car.WorldPosition();
  const float yaw = orbitYaw_ / kDegrees, pitch = orbitPitch_ / kDegrees;
  const Vec3 back = Heading(car) * -1;
  // The orbit turns the place behind the car about the vertical, then lifts it.
  const Vec3 around{back.x * std::cos(yaw) + back.z * std::sin(yaw), 0,
                    -back.x * std::sin(yaw) + back.z * std::cos(yaw)};
  // Pitch trades horizontal distance for height on a circle around the car: at 60 degrees the
  // distance halves and 0.87 of chaseDistance is added to the height.
  const Vec3 desired = carPosition + around * (chaseDistance * std::cos(pitch)) +
                       Vec3{0, chaseHeight + chaseDistance * std::sin(pitch), 0};
  const Vec3 at = object().WorldPosition();
  // The same capped easing as for the field of view: a smoothing of 5 at 0.02 s closes 10 % of the
  // gap.
  const float t = std::min(1.0f, chaseSmoothing * dt);
  const Vec3 position = at + (desired - at) * t;
  object().SetWorldPosition(position);
  // Only the position is eased. The rotation is worked out from the eased position, so the camera
  // stays aimed at the car while it lags behind.
  object().SetWorldRotation(
      LookRotation(carPosition + Vec3{0, kAimHeight, 0} - position, {0, 1, 0}));
}

void FollowCamera::FollowTop() {
  const SceneObject& car = car_->object();
  object().SetWorldPosition(car.WorldPosition() + Vec3{0, topHeight, 0});
  // Looking straight down, the world's up would be parallel to the view, so the heading serves as
  // up and the car points to the top of the picture.
  object().SetWorldRotation(LookRotation({0, -1, 0}, Heading(car)));
}

void FollowCamera::TurnToCar() {
  const Vec3 aim = car_->object().WorldPosition() + Vec3{0, kAimHeight, 0};
  object().SetWorldRotation(LookRotation(aim - object().WorldPosition(), {0, 1, 0}));
}

engine::Ref<CameraPoint> FollowCamera::Nearest(
    const std::vector<engine::Ref<CameraPoint>>& points) const {
  const Vec3 carPosition = car_->object().WorldPosition();
  engine::Ref<CameraPoint> nearest;
  float best = 0;
  for (const auto& point : points) {
    if (!point) continue;
    const float d = (point->object().WorldPosition() - carPosition).Length();
    // The first live point is taken whatever its distance, as `best` means nothing before that. On
    // a tie the earlier point in the list stays.
    if (!nearest || d < best) nearest = point, best = d;
  }
  return nearest;
}

}  // namespace vehicle
