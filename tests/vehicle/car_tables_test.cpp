// A car's tables are checked when its scene loads: a fault is a load error with the file and
// the JSON pointer of the value at fault, never a clamp or a log line when the car starts.

#include <gmock/gmock.h>

#include "platform/engine/core/errors.h"
#include "platform/engine/scene/internal/scene_loader.h"
#include "platform/engine/scene/registry.h"
#include "platform/vehicle/vehicle_components.h"

namespace {

using ::testing::HasSubstr;

// Loads a one-car scene with the given JSON fields added to the CarController, and returns the
// load error's text, or "loaded" if there was none. Empty fields add no comma, which would make
// the JSON invalid. Any other exception passes through and fails the test.
std::string LoadError(const std::string& fields) {
  // Runs on every call, so registering the same types repeatedly in the global registry has to
  // work.
  vehicle::RegisterVehicleComponents(engine::ComponentRegistry::Global());
  const std::string text = R"({"objects": [{"name": "Car", "components": [
    {"type": "RigidBody", "mass": 1200}, {"type": "CarController")" +
                           (fields.empty() ? "" : ", " + fields) + "}]}]}";
  try {
    engine::BuildScene(engine::ParseSceneText(text, "car.json"), "Test", "car.json");
  } catch (const engine::SceneLoadError& e) {
    return e.what();
  }
  return "loaded";
}

// A fault in the CarController's fields and the start of its message. The prefix ends in
// components/1 because the RigidBody is component 0.
struct BadTable {
  const char* fields;
  const char* message;  // after "scene: [car.json] /objects/0/components/1/"
};

class CarTables : public ::testing::TestWithParam<BadTable> {};

TEST_P(CarTables, AFaultIsALoadErrorAtItsPointer) {
  EXPECT_THAT(
      LoadError(GetParam().fields),
      HasSubstr(std::string("scene: [car.json] /objects/0/components/1/") + GetParam().message));
}

// Pointers count from 0 and go down to the value itself. A torque point is [engine speed, torque],
// so in the curve 1000, 4000, 3000 the fault is torqueCurve/2/0, the third point's speed. An equal
// speed is refused as well as a lower one. The numbers 1e39 and 1e300 are valid JSON but exceed
// the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Table, CarTables,
    ::testing::Values(
        BadTable{R"("gearRatios": [])", "gearRatios: expected at least one gear ratio"},
        BadTable{R"("gearRatios": [3.4, 0, 1.5])", "gearRatios/1: expected a gear ratio above 0"},
        BadTable{R"("gearRatios": [3.4, -2])", "gearRatios/1: expected a gear ratio above 0"},
        BadTable{R"("gearRatios": [1e39])", "gearRatios/0: expected a number within"},
        BadTable{R"("finalDrive": 0)", "finalDrive: expected a ratio above 0"},
        BadTable{R"("torqueCurve": [])", "torqueCurve: expected at least one point"},
        BadTable{R"("torqueCurve": [[1000, 120], [4000, 180], [3000, 140]])",
                 "torqueCurve/2/0: expected an engine speed above the point before's"},
        BadTable{R"("torqueCurve": [[1000, 120], [1000, 180]])",
                 "torqueCurve/1/0: expected an engine speed above"},
        BadTable{R"("torqueCurve": [[-5, 120]])", "torqueCurve/0/0: expected 0 rpm or more"},
        BadTable{R"("torqueCurve": [[1000, -1]])", "torqueCurve/0/1: expected a torque of 0"},
        BadTable{R"("torqueCurve": [[1000, 1e300]])", "torqueCurve/0/1: expected a number within"},
        BadTable{R"("rearBiasPercent": 101)", "rearBiasPercent: expected a percentage within"},
        BadTable{R"("rearBiasPercent": -0.5)", "rearBiasPercent: expected a percentage within"},
        BadTable{R"("wheelRadius": 0)", "wheelRadius: expected a radius above 0"},
        BadTable{R"("rollingResistance": -0.1)", "rollingResistance: expected a coefficient"},
        BadTable{R"("dragCoefficient": -1)", "dragCoefficient: expected a coefficient"}));

// The counterpart of the table above: 0 and 100 percent are both allowed, and so are a curve of a
// single point at zero speed and zero torque and a gear ratio below 1. The empty string loads a
// car with no fields set, so the defaults must pass the same checks.
TEST(CarTables, TheDefaultsAndTheEdgesOfEachRangeLoad) {
  for (const char* fields : {"", R"("rearBiasPercent": 0)", R"("rearBiasPercent": 100)",
                             R"("torqueCurve": [[0, 0]], "gearRatios": [0.5])"})
    EXPECT_EQ(LoadError(fields), "loaded") << fields;
}

}  // namespace
