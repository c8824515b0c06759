// Pointers at screen points: a down and an up become the same press, release and click that a
// script's commands give, on the topmost button; a drag stays with what it went down on.

#include <gmock/gmock.h>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/drag_handler.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using engine::PointerPhase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Notes each drag as "drag X,Y in W" (the point's offset from the rectangle's centre) and each
/// end as "end".
class DragRecorder : public engine::Component, public engine::DragHandler {
 public:
  void OnDrag(const engine::ScreenRect& rect, engine::Vec2 point) override {
    const engine::Vec2 d = point - rect.Center();
    Events().push_back("drag " + std::to_string(static_cast<int>(d.x)) + "," +
                       std::to_string(static_cast<int>(d.y)) + " in " +
                       std::to_string(static_cast<int>(rect.width)));
  }
  void OnEndDrag() override { Events().push_back("end"); }
};

// A at x 0..200 and B at x 300..500, both y 0..100; Pad at x 600..800; Panel lies over B's
// right half (x 400..600) and has no button: the pointer goes through it.
constexpr const char* kScreen = R"({"objects": [
  {"name": "Logic", "components": [{"type": "Recorder"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "A", "components": [
      {"type": "Layout", "anchorMax": [0, 0], "pivot": [0, 0], "size": [200, 100]},
      {"type": "Button",
       "onPress": [{"target": "Logic", "type": "Recorder", "method": "PokeWith", "arg": 1}],
       "onRelease": [{"target": "Logic", "type": "Recorder", "method": "PokeWith", "arg": 2}],
       "onClick": [{"target": "Logic", "type": "Recorder", "method": "PokeWith", "arg": 3}]}]},
    {"name": "B", "components": [
      {"type": "Layout", "anchorMax": [0, 0], "pivot": [0, 0], "size": [200, 100],
       "offset": [300, 0]},
      {"type": "Button",
       "onPress": [{"target": "Logic", "type": "Recorder", "method": "PokeWith", "arg": 11}],
       "onRelease": [{"target": "Logic", "type": "Recorder", "method": "PokeWith", "arg": 12}],
       "onClick": [{"target": "Logic", "type": "Recorder", "method": "PokeWith", "arg": 13}]}]},
    {"name": "Panel", "components": [
      {"type": "Layout", "anchorMax": [0, 0], "pivot": [0, 0], "size": [200, 100],
       "offset": [400, 0]}, {"type": "Image"}]},
    {"name": "Pad", "components": [
      {"type": "Layout", "anchorMax": [0, 0], "pivot": [0, 0], "size": [200, 100],
       "offset": [600, 0]}, {"type": "DragRecorder"}]}]}]})";

class Pointers : public ::testing::Test {
 protected:
  Pointers() {
    engine::ComponentRegistry::Global().Register<DragRecorder>("DragRecorder");
    f_->Start("S");
    f_.Frames(1);
    Events().clear();
  }
  /// Queues pointer events and runs the frame that takes them.
  void Run(std::initializer_list<engine::ScreenPointer> pointers) {
    for (const auto& p : pointers) f_->QueuePointer(p);
    f_.Frames(1);
  }
  /// The UI's events so far, without the recorder's frame handlers.
  std::vector<std::string> UiEvents() const {
    std::vector<std::string> out;
    for (const auto& e : Events())
      if (e.find(".Update") == std::string::npos && e.find(".LateUpdate") == std::string::npos)
        out.push_back(e);
    return out;
  }
  bool Pressed(const char* path) { return f_.Find(path).GetComponent<engine::Button>()->pressed(); }

  Fixture f_{{{"S", kScreen}}};
};

TEST_F(Pointers, ADownAndAnUpOnOneButtonPressReleaseAndClickIt) {
  Run({{PointerPhase::Down, {50, 50}, 0}});
  EXPECT_THAT(UiEvents(), ElementsAre("Logic.Poke1"));
  EXPECT_TRUE(Pressed("Canvas/A"));
  Run({{PointerPhase::Move, {60, 60}, 0}, {PointerPhase::Up, {199, 99}, 0}});
  EXPECT_THAT(UiEvents(), ElementsAre("Logic.Poke1", "Logic.Poke2", "Logic.Poke3"));
  EXPECT_FALSE(Pressed("Canvas/A"));
}

TEST_F(Pointers, AnUpElsewhereReleasesTheButtonItWentDownOnWithoutAClick) {
  Run({{PointerPhase::Down, {50, 50}, 0}, {PointerPhase::Up, {350, 50}, 0}});
  EXPECT_THAT(UiEvents(), ElementsAre("Logic.Poke1", "Logic.Poke2"));
}

TEST_F(Pointers, APanelWithoutAButtonLetsThePointerThroughToTheButtonBelow) {
  Run({{PointerPhase::Down, {450, 50}, 0}, {PointerPhase::Up, {450, 50}, 0}});
  EXPECT_THAT(UiEvents(), ElementsAre("Logic.Poke11", "Logic.Poke12", "Logic.Poke13"));
}

TEST_F(Pointers, ADownOnNothingTakesNothingAndItsUpDoesNothing) {
  Run({{PointerPhase::Down, {250, 50}, 0},
       {PointerPhase::Move, {50, 50}, 0},
       {PointerPhase::Up, {50, 50}, 0}});
  EXPECT_THAT(UiEvents(), IsEmpty());
}

TEST_F(Pointers, EachFingerKeepsItsOwnButton) {
  Run({{PointerPhase::Down, {50, 50}, 0}, {PointerPhase::Down, {350, 50}, 1}});
  Run({{PointerPhase::Up, {50, 50}, 0}});
  EXPECT_THAT(UiEvents(), ElementsAre("Logic.Poke1", "Logic.Poke11", "Logic.Poke2", "Logic.Poke3"));
  EXPECT_TRUE(Pressed("Canvas/B"));
}

TEST_F(Pointers, AButtonHiddenWhileHeldGetsNoReleaseAndLosesItsPressedLook) {
  Run({{PointerPhase::Down, {50, 50}, 0}});
  f_.Find("Canvas/A").SetActive(false);
  Run({{PointerPhase::Up, {50, 50}, 0}});
  EXPECT_THAT(UiEvents(), ElementsAre("Logic.Poke1"));
  EXPECT_FALSE(Pressed("Canvas/A"));
}

TEST_F(Pointers, ADragStaysWithItsPadWhereverThePointerMovesUntilTheUp) {
  Run({{PointerPhase::Down, {750, 50}, 0}});
  Run({{PointerPhase::Move, {50, 90}, 0}});  // over A now: still the pad's drag
  Run({{PointerPhase::Up, {50, 90}, 0}});
  EXPECT_THAT(UiEvents(), ElementsAre("drag 50,0 in 200", "drag -650,40 in 200", "end"));
}

TEST_F(Pointers, APadThatLeavesTheScreenEndsItsDrag) {
  Run({{PointerPhase::Down, {700, 50}, 0}});
  f_.Find("Canvas/Pad").SetActive(false);
  Run({{PointerPhase::Move, {710, 50}, 0}, {PointerPhase::Up, {710, 50}, 0}});
  EXPECT_THAT(UiEvents(), ElementsAre("drag 0,0 in 200", "end"));
}

TEST_F(Pointers, TheLayoutFollowsTheScreenSize) {
  f_->SetScreenSize({2560, 1440});  // scale 2: A is 0..400 wide
  Run({{PointerPhase::Down, {350, 150}, 0}, {PointerPhase::Up, {350, 150}, 0}});
  EXPECT_THAT(UiEvents(), ElementsAre("Logic.Poke1", "Logic.Poke2", "Logic.Poke3"));
}

}  // namespace
}  // namespace enginetest
