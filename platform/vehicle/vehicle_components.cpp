/*
 * Connects the vehicle package's types to the engine's scene data. The codecs check a JSON value,
 * turn it into a drivetrain, torque point, camera view or camera point kind, and write it back in
 * the same form. RegisterVehicleComponents then gives the components, their fields and their
 * methods the names that scene data uses, and a field's type picks its codec. The camera view
 * codec also asks the global camera extensions, so an added view has to be there before scene data
 * with its number is read.
 */
#include "platform/vehicle/vehicle_components.h"

#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/graphics/internal/graphics_components.h"
#include "platform/engine/physics/internal/physics_components.h"
#include "platform/vehicle/camera_extensions.h"
#include "platform/vehicle/camera_point.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/control_mode_mark.h"
#include "platform/vehicle/drag_area.h"
#include "platform/vehicle/follow_camera.h"
#include "platform/vehicle/mobile_controls.h"

namespace engine {

// The codecs stand before the registration because C++ needs a specialisation declared before its
// first use.
template <>
struct FieldCodec<vehicle::Drivetrain> {
  static void Read(const Json& j, vehicle::Drivetrain& out, const LoadContext& ctx) {
    // The value is compared as long long before it is narrowed to int; otherwise 4294967297 could
    // come out as 1, rear. 1.0 is refused too, since JSON holds it as a float.
    ctx.Expect(j.is_number_integer() && j.get<long long>() >= 0 && j.get<long long>() <= 3,
               "a drivetrain: 0 front, 1 rear, 2 all-wheel or 3 biased");
    out = static_cast<vehicle::Drivetrain>(j.get<int>());
  }
  static Json Dump(const vehicle::Drivetrain& v) { return static_cast<int>(v); }
};

template <>
struct FieldCodec<vehicle::TorquePoint> {
  static void Read(const Json& j, vehicle::TorquePoint& out, const LoadContext& ctx) {
    // The size is tested before the elements, so a short array is reported and not indexed past
    // its end. [3000, 250] means 250 newton-metres at 3000 rpm.
    ctx.Expect(j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(),
               "a torque point [rpm, newton-metres]");
    out = {engine::ReadFloatAt(j, 0, ctx), engine::ReadFloatAt(j, 1, ctx)};
  }
  static Json Dump(const vehicle::TorquePoint& v) { return Json::array({v.rpm, v.torque}); }
};

template <>
struct FieldCodec<vehicle::CameraView> {
  static void Read(const Json& j, vehicle::CameraView& out, const LoadContext& ctx) {
    // The int range is tested first so that FindView gets the number as written, not a narrowed
    // one. 5 passes without a lookup; 7 passes only when an added view has that value.
    const bool known = j.is_number_integer() && j.get<long long>() >= INT32_MIN &&
                       j.get<long long>() <= INT32_MAX &&
                       ((j.get<long long>() >= 0 && j.get<long long>() <= 5) ||
                        vehicle::CameraExtensions::Global().FindView(j.get<int>()) != nullptr);
    if (!known)
      ctx.Fail("expected a camera view: 0 chase, 1 hood, 2 wheel, 3 fixed, 4 cinematic, 5 top" +
               AddedViewsText());
    // CameraView's underlying type is int, so it can hold an added view's number although no
    // enumerator has it.
    out = static_cast<vehicle::CameraView>(j.get<int>());
  }
  static Json Dump(const vehicle::CameraView& v) { return static_cast<int>(v); }

 private:
  // Lists the added views for the error message, passing over cycle entries that have none. A view
  // 7 named drone gives ", 7 drone"; with no added views the message ends at "5 top".
  static std::string AddedViewsText() {
    std::string text;
    for (const auto& entry : vehicle::CameraExtensions::Global().cycle())
      if (entry.added) text += ", " + std::to_string(entry.view) + " " + entry.added->name;
    return text;
  }
};

template <>
struct FieldCodec<vehicle::CameraPoint::Kind> {
  using Kind = vehicle::CameraPoint::Kind;
  // One table serves both directions, so a name written by Dump reads back as the same kind. A new
  // kind needs an entry here and a place in Read's error text.
  static constexpr std::pair<const char*, Kind> kNames[] = {{"hood", Kind::Hood},
                                                            {"wheel", Kind::Wheel},
                                                            {"fixed", Kind::Fixed},
                                                            {"cinematic", Kind::Cinematic}};
  static void Read(const Json& j, Kind& out, const LoadContext& ctx) {
    // The match is exact, so "Hood" fails; a value that is not a string goes straight to the
    // error.
    if (j.is_string())
      for (const auto& [name, kind] : kNames)
        if (j.get<std::string>() == name) {
          out = kind;
          return;
        }
    ctx.Fail("expected a camera point kind: \"hood\", \"wheel\", \"fixed\" or \"cinematic\"");
  }
  static Json Dump(const Kind& v) {
    for (const auto& [name, kind] : kNames)
      if (kind == v) return name;
    // A kind without an entry in the table is written as null, which Read refuses.
    return nullptr;
  }
};

}  // namespace engine

namespace vehicle {

void RegisterVehicleComponents(engine::ComponentRegistry& registry) {
  engine::RegisterPhysicsComponents(registry);
  engine::RegisterGraphicsComponents(registry);
  // Scene data binds button events to these names, so a press method and its release method belong
  // here together: with GasDown bound but not GasUp, the gas would stay held until the mode
  // changes.
  registry.Register<MobileControls>("MobileControls")
      .Field("modeObjects", &MobileControls::modeObjects)
      .Method("GasDown", &MobileControls::GasDown)
      .Method("GasUp", &MobileControls::GasUp)
      .Method("BrakeDown", &MobileControls::BrakeDown)
      .Method("BrakeUp", &MobileControls::BrakeUp)
      .Method("LeftDown", &MobileControls::LeftDown)
      .Method("LeftUp", &MobileControls::LeftUp)
      .Method("RightDown", &MobileControls::RightDown)
      .Method("RightUp", &MobileControls::RightUp)
      .Method("EndDrag", &MobileControls::EndDrag);
  registry.Register<ControlModeMark>("ControlModeMark")
      .Field("mode", &ControlModeMark::mode)
      .Field("mark", &ControlModeMark::mark);
  registry.Register<DragArea>("DragArea").Field("controls", &DragArea::controls);
  registry.Register<CarController>("CarController")
      .Field("frontLeftWheel", &CarController::frontLeftWheel)
      .Field("frontRightWheel", &CarController::frontRightWheel)
      .Field("rearLeftWheel", &CarController::rearLeftWheel)
      .Field("rearRightWheel", &CarController::rearRightWheel)
      .Field("wheelRadius", &CarController::wheelRadius)
      .Field("suspensionRestLength", &CarController::suspensionRestLength)
      .Field("suspensionStiffness", &CarController::suspensionStiffness)
      .Field("suspensionDamping", &CarController::suspensionDamping)
      .Field("suspensionCompression", &CarController::suspensionCompression)
      .Field("wheelFriction", &CarController::wheelFriction)
      .Field("rollInfluence", &CarController::rollInfluence)
      .Field("maxSteerAngle", &CarController::maxSteerAngle)
      .Field("maxBrakeTorque", &CarController::maxBrakeTorque)
      .Field("rollingResistance", &CarController::rollingResistance)
      .Field("dragCoefficient", &CarController::dragCoefficient)
      .Field("torqueCurve", &CarController::torqueCurve)
      .Field("idleRpm", &CarController::idleRpm)
      .Field("maxRpm", &CarController::maxRpm)
      .Field("gearRatios", &CarController::gearRatios)
      .Field("finalDrive", &CarController::finalDrive)
      .Field("automaticGear", &CarController::automaticGear)
      .Field("upshiftRpm", &CarController::upshiftRpm)
      .Field("downshiftRpm", &CarController::downshiftRpm)
      .Field("shiftSeconds", &CarController::shiftSeconds)
      .Field("drivetrain", &CarController::drivetrain)
      .Field("rearBiasPercent", &CarController::rearBiasPercent)
      .Field("controls", &CarController::controls)
      .Method("KillEngine", &CarController::KillEngine)
      .Check([](const CarController& car, const engine::LoadContext& ctx) {
        // This check gets the whole car, not a single field, and reports a fault at the field that
        // FindTableFault names.
        if (const auto fault = FindTableFault(car)) ctx.FailAt(fault->field, fault->what);
      });
  registry.Register<CameraPoint>("CameraPoint").Field("kind", &CameraPoint::kind);
  // startView goes through the camera view codec above, so a wrong number is reported when the
  // scene data is read, not when the camera first enters the view.
  registry.Register<FollowCamera>("FollowCamera")
      .Field("pivot", &FollowCamera::pivot)
      .Field("camera", &FollowCamera::camera)
      .Field("startView", &FollowCamera::startView)
      .Field("useHoodView", &FollowCamera::useHoodView)
      .Field("useWheelView", &FollowCamera::useWheelView)
      .Field("useFixedView", &FollowCamera::useFixedView)
      .Field("useCinematicView", &FollowCamera::useCinematicView)
      .Field("useTopView", &FollowCamera::useTopView)
      .Field("chaseFieldOfView", &FollowCamera::chaseFieldOfView)
      .Field("hoodFieldOfView", &FollowCamera::hoodFieldOfView)
      .Field("wheelFieldOfView", &FollowCamera::wheelFieldOfView)
      .Field("fixedFieldOfView", &FollowCamera::fixedFieldOfView)
      .Field("chaseDistance", &FollowCamera::chaseDistance)
      .Field("chaseHeight", &FollowCamera::chaseHeight)
      .Field("chaseSmoothing", &FollowCamera::chaseSmoothing)
      .Field("cinematicFraming", &FollowCamera::cinematicFraming)
      .Field("topHeight", &FollowCamera::topHeight)
      .Field("topSize", &FollowCamera::topSize)
      .Field("autoChangeView", &FollowCamera::autoChangeView)
      .Method("ChangeView", &FollowCamera::ChangeView)
      .Method("SetAutoChangeView", &FollowCamera::SetAutoChangeView);
}

}  // namespace vehicle
