// A finger on the on-screen steering wheel or joystick: pointer events at screen points reach
// the controls as a drag in units of the control's radius.

#include "platform/vehicle/drag_area.h"

#include <gtest/gtest.h>

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/prefs/internal/preference_store.h"
#include "platform/engine/scene/internal/build_list.h"
#include "platform/engine/ui/internal/ui_components.h"
#include "platform/vehicle/global_settings.h"
#include "platform/vehicle/vehicle_components.h"

namespace vehicle {
namespace {

using engine::PointerPhase;

// The wheel and the stick are 200x200 at the top-left: centre (100, 100), radius 100.
constexpr const char* kControls = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Controls", "components": [{"type": "MobileControls",
      "modeObjects": [null, null, "Canvas/Controls/Wheel", "Canvas/Controls/Stick"]}],
     "children": [
      {"name": "Wheel", "components": [{"type": "DragArea", "controls": "Canvas/Controls"},
        {"type": "Layout", "anchorMax": [0, 0], "pivot": [0, 0], "size": [200, 200]}]},
      {"name": "Stick", "components": [{"type": "DragArea", "controls": "Canvas/Controls"},
        {"type": "Layout", "anchorMax": [0, 0], "pivot": [0, 0], "size": [200, 200]}]}]}]}]})";

class DragAreaTest : public ::testing::TestWithParam<MobileControlMode> {
 protected:
  void SetUp() override {
    RegisterVehicleComponents(engine::ComponentRegistry::Global());
    engine::RegisterUiComponents(engine::ComponentRegistry::Global());
    GlobalSettings::Get().Reset();
    ASSERT_TRUE(GlobalSettings::Get().SetMobileControlMode(static_cast<int>(GetParam())));
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineSettings{},
        engine::BuildList::FromData({{"S", engine::Json::parse(kControls)}}),
        std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
    engine_->Start("S");
    engine_->Frame();
  }
  void TearDown() override {
    engine_.reset();
    GlobalSettings::Get().Reset();
  }
  Pedals Pointer(PointerPhase phase, float x, float y) {
    engine_->QueuePointer({phase, {x, y}, 0});
    engine_->Frame();
    return engine_->activeScene()->Find("Canvas/Controls")->GetComponent<MobileControls>()->Read();
  }
  std::unique_ptr<engine::Engine> engine_;
};

TEST_P(DragAreaTest, AFingerSteersByItsOffsetFromTheCentreUntilItLifts) {
  const bool stick = GetParam() == MobileControlMode::Joystick;
  // Right of the centre by half the radius, above it by half: y grows upwards for the controls.
  Pedals p = Pointer(PointerPhase::Down, 150, 50);
  EXPECT_FLOAT_EQ(p.steer, 0.5f);
  EXPECT_FLOAT_EQ(p.throttle, stick ? 0.5f : 0);
  // Far out to the left and below, beyond the control: held at the limits.
  p = Pointer(PointerPhase::Move, 0, 400);
  EXPECT_FLOAT_EQ(p.steer, -1);
  EXPECT_FLOAT_EQ(p.brake, stick ? 1 : 0);
  p = Pointer(PointerPhase::Up, 0, 400);
  EXPECT_EQ(p.steer, 0);
  EXPECT_EQ(p.brake, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, DragAreaTest,
                         ::testing::Values(MobileControlMode::SteeringWheel,
                                           MobileControlMode::Joystick));

}  // namespace
}  // namespace vehicle
