// The interface on a screen: where each object lands at two aspect ratios, and which button a
// pointer at a screen point takes.

#include "platform/engine/ui/interface_layout.h"

#include <gtest/gtest.h>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using engine::ScreenRect;
using engine::ScreenSize;

// A reference of 1280x720; the phone is 19.5:9 (2340x1080), where "fit" scales by 1.5 and the
// canvas is 1560 reference pixels wide.
constexpr const char* kAnchors = R"({"objects": [
  {"name": "World"},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "TopLeft", "components": [{"type": "Layout", "anchorMin": [0, 0], "anchorMax": [0, 0],
      "pivot": [0, 0], "size": [200, 100], "offset": [20, 10]}]},
    {"name": "BottomRight", "components": [{"type": "Layout", "anchorMin": [1, 1],
      "anchorMax": [1, 1], "pivot": [1, 1], "size": [200, 120], "offset": [-40, -40]}]},
    {"name": "TopBar", "components": [{"type": "Layout", "anchorMin": [0, 0], "anchorMax": [1, 0],
      "pivot": [0.5, 0], "size": [0, 90]}]},
    {"name": "Middle", "components": [{"type": "Layout", "anchorMin": [0.5, 0.5],
      "anchorMax": [0.5, 0.5], "size": [300, 100]}]},
    {"name": "Inset", "components": [{"type": "Layout", "size": [-100, -100]}], "children": [
      {"name": "Corner", "components": [{"type": "Layout", "anchorMin": [1, 0],
        "anchorMax": [1, 0], "pivot": [1, 0], "size": [50, 50]}]},
      {"name": "Fill"}]},
    {"name": "Hidden", "active": false, "children": [{"name": "Below"}]}]}]})";

// One object on one screen. The rectangle is in screen pixels from the top left corner, after
// scaling.
struct Placement {
  const char* path;
  ScreenSize screen;
  ScreenRect rect;
};

class AnchorsAtTwoAspects : public ::testing::TestWithParam<Placement> {};

TEST_P(AnchorsAtTwoAspects, PlaceTheObjectInItsParent) {
  auto scene = SceneFromText(kAnchors);
  const auto items = engine::LayoutInterface(*scene, GetParam().screen);
  const engine::SceneObject* object = scene->Find(GetParam().path);
  // Looks the object up among the laid-out items. Reaching the end of the loop fails the test, so
  // an object that was never placed cannot pass unnoticed.
  for (const auto& item : items)
    if (item.object == object) {
      // Compared exactly, which works because the scales of 1 and 1.5 bring every value in the
      // table to a whole number.
      EXPECT_EQ(item.rect, GetParam().rect)
          << item.rect.x << "," << item.rect.y << " " << item.rect.width << "x" << item.rect.height;
      return;
    }
  FAIL() << GetParam().path << " not laid out";
}

// On the phone 1080 / 720 = 1.5, and 2340 / 1.5 gives the 1560 reference pixels of width.
constexpr ScreenSize k16x9{1280, 720}, kPhone{2340, 1080};

// BottomRight on the phone: the anchor is the corner (2340, 1080), the offset becomes -60 and the
// size 300x180, so x = 2340 - 60 - 300 = 1980 and y = 1080 - 60 - 180 = 840. Where the anchors
// span the parent, size is added to that span: Inset is 1280 - 100 = 1180 wide, and TopBar with
// width 0 fills the whole width. Corner is placed inside Inset and not the screen: its right edge
// is 50 + 1180 = 1230, so x = 1180. Fill has no Layout and takes its parent's rectangle.
INSTANTIATE_TEST_SUITE_P(
    Table, AnchorsAtTwoAspects,
    ::testing::Values(Placement{"Canvas", k16x9, {0, 0, 1280, 720}},
                      Placement{"Canvas", kPhone, {0, 0, 2340, 1080}},
                      Placement{"Canvas/TopLeft", k16x9, {20, 10, 200, 100}},
                      Placement{"Canvas/TopLeft", kPhone, {30, 15, 300, 150}},
                      Placement{"Canvas/BottomRight", k16x9, {1040, 560, 200, 120}},
                      Placement{"Canvas/BottomRight", kPhone, {1980, 840, 300, 180}},
                      Placement{"Canvas/TopBar", k16x9, {0, 0, 1280, 90}},
                      Placement{"Canvas/TopBar", kPhone, {0, 0, 2340, 135}},
                      Placement{"Canvas/Middle", k16x9, {490, 310, 300, 100}},
                      Placement{"Canvas/Middle", kPhone, {945, 465, 450, 150}},
                      Placement{"Canvas/Inset", k16x9, {50, 50, 1180, 620}},
                      Placement{"Canvas/Inset", kPhone, {75, 75, 2190, 930}},
                      Placement{"Canvas/Inset/Corner", k16x9, {1180, 50, 50, 50}},
                      Placement{"Canvas/Inset/Corner", kPhone, {2190, 75, 75, 75}},
                      Placement{"Canvas/Inset/Fill", kPhone, {75, 75, 2190, 930}}));

// A parent comes before its children and siblings keep their order in the text. World is missing
// because no canvas is above it, and Hidden is missing together with Below, although only Hidden
// itself is marked inactive. The hit test relies on this order to tell which button lies on top.
TEST(InterfaceLayout, DrawOrderIsSceneOrderAndOnlyActiveObjectsBelowACanvasCount) {
  auto scene = SceneFromText(kAnchors);
  std::vector<std::string> order;
  for (const auto& item : engine::LayoutInterface(*scene, k16x9))
    order.push_back(item.object->Path());
  EXPECT_EQ(order, (std::vector<std::string>{"Canvas", "Canvas/TopLeft", "Canvas/BottomRight",
                                             "Canvas/TopBar", "Canvas/Middle", "Canvas/Inset",
                                             "Canvas/Inset/Corner", "Canvas/Inset/Fill"}));
}

// The expected factor from reference pixels to screen pixels for one scale mode on one screen.
struct ScaleCase {
  const char* mode;
  ScreenSize screen;
  float scale;
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, FollowsTheScaleMode) {
  // The mode is pasted into the scene text, so it passes through the same loading as a scene's own
  // field.
  auto scene = SceneFromText(std::string(R"({"objects": [{"name": "C", "components": [
    {"type": "Canvas", "scaleMode": ")") +
                             GetParam().mode + R"("}]}]})");
  const auto& canvas = *scene->Find("C")->GetComponent<engine::Canvas>();
  EXPECT_FLOAT_EQ(engine::CanvasScaleOn(canvas, GetParam().screen), GetParam().scale);
}

// "fit" takes the smaller of the two ratios, so that the whole reference area stays on the screen.
// On the phone these are 2340 / 1280 = 1.83 and 1080 / 720 = 1.5, giving 1.5; upright at 720x1280
// they are 0.5625 and 1.78, giving 0.5625. "width" and "height" each use their own ratio,
// whichever is smaller.
INSTANTIATE_TEST_SUITE_P(Table, CanvasScale,
                         ::testing::Values(ScaleCase{"fit", k16x9, 1},
                                           ScaleCase{"fit", {640, 360}, 0.5f},
                                           ScaleCase{"fit", kPhone, 1.5f},
                                           ScaleCase{"fit", {720, 1280}, 0.5625f},
                                           ScaleCase{"width", kPhone, 2340 / 1280.0f},
                                           ScaleCase{"height", kPhone, 1.5f}));

// Back and Front overlap in x 100..200; Front is later, so it is drawn over Back. Each button
// has a label child over it, which takes no pointer.
constexpr const char* kButtons = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Back", "components": [{"type": "Button"}, {"type": "Layout", "anchorMin": [0, 0],
      "anchorMax": [0, 0], "pivot": [0, 0], "size": [200, 100]}],
      "children": [{"name": "Label", "components": [{"type": "Text", "text": "back"}]}]},
    {"name": "Front", "active": %FRONT_ACTIVE%, "components": [
      {"type": "Button", "interactable": %FRONT_INTERACTABLE%},
      {"type": "Layout", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "size": [200, 100], "offset": [100, 0]}],
      "children": [{"name": "Label", "components": [{"type": "Text", "text": "front"}]}]}]}]})";

struct Hit {
  const char* what;
  // Written into the two placeholders of kButtons; Back is active and interactable in every row.
  bool frontActive, frontInteractable;
  engine::Vec2 point;
  const char* expected;  // the button's path, or "" for none
};

class HitTestTable : public ::testing::TestWithParam<Hit> {};

TEST_P(HitTestTable, FindsTheTopmostActiveButtonThatAcceptsPresses) {
  std::string text = kButtons;
  // Replaces the first occurrence only, which is enough as each placeholder stands once in the
  // text. A key that is not found makes replace throw std::out_of_range, so a misspelt one cannot
  // go unnoticed.
  auto put = [&](const std::string& key, bool value) {
    text.replace(text.find(key), key.size(), value ? "true" : "false");
  };
  // Both placeholders must be filled before the text is parsed, since it is not valid JSON until
  // then.
  put("%FRONT_ACTIVE%", GetParam().frontActive);
  put("%FRONT_INTERACTABLE%", GetParam().frontInteractable);
  auto scene = SceneFromText(text);
  const auto items = engine::LayoutInterface(*scene, k16x9);
  // HitTest sees only the laid-out items. An inactive Front has already been left out of them by
  // the layout, while a non-interactable Front is still among them and has to be passed over here.
  const engine::PointerTarget target = engine::HitTest(items, GetParam().point);
  // A null button means that nothing was hit, which the table writes as an empty path.
  EXPECT_EQ(target.button ? target.button->object().Path() : "", GetParam().expected);
}

// Back covers x 0 to 200 and Front x 100 to 300, both y 0 to 100. The left and top edges belong to
// a button and the right and bottom ones do not, so (0, 0) hits Back while (300, 50) and (50, 100)
// hit nothing. At (150, 50) both lie under the pointer and the later one wins; once Front is
// inactive or refuses presses, Back gets the pointer. At (250, 50) there is nothing beneath Front
// to take over.
INSTANTIATE_TEST_SUITE_P(
    Table, HitTestTable,
    ::testing::Values(
        Hit{"overlap takes the later", true, true, {150, 50}, "Canvas/Front"},
        Hit{"back alone", true, true, {50, 50}, "Canvas/Back"},
        Hit{"front alone", true, true, {250, 50}, "Canvas/Front"},
        Hit{"left and top edges are inside", true, true, {0, 0}, "Canvas/Back"},
        Hit{"right edge is outside", true, true, {300, 50}, ""},
        Hit{"bottom edge is outside", true, true, {50, 100}, ""},
        Hit{"beside both", true, true, {50, 400}, ""},
        Hit{"inactive front lets through", false, true, {150, 50}, "Canvas/Back"},
        Hit{"inactive front is not hit", false, true, {250, 50}, ""},
        Hit{"non-interactable front lets through", true, false, {150, 50}, "Canvas/Back"},
        Hit{"non-interactable front is not hit", true, false, {250, 50}, ""}),
    [](const auto& info) { return ParamName(info.param.what); });

}  // namespace
}  // namespace enginetest
