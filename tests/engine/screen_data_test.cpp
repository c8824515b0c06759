// The data a screen is drawn from: every field has a default that keeps an older scene file
// as it was, reads what a file gives, and refuses values it cannot mean.

#include <gmock/gmock.h>

#include "platform/engine/core/errors.h"
#include "platform/engine/graphics/directional_light.h"
#include "platform/engine/graphics/lighting.h"
#include "platform/engine/graphics/mesh_renderer.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/text.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using ::testing::HasSubstr;

// Scene texts are loaded and the typed fields of their components compared, first with the fields
// left out, then with them filled in, and last with values that must be refused. LightingOf is
// checked on the first two scenes as well, since it combines the scene's ambient colour with a
// light component or a default. Only fetches a component by object path and type; it dereferences
// both lookups unchecked, so the path and the component must exist in the text.
template <class T>
T& Only(const engine::Scene& scene, const char* path) {
  return *scene.Find(path)->GetComponent<T>();
}

TEST(ScreenData, AFileWithoutTheNewFieldsGetsTheDefaults) {
  // "Label" carries a Text and an Image together, so one path serves to look up both.
  auto scene = SceneFromText(R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Label", "components": [{"type": "Text", "text": "Go"}, {"type": "Image"}]}]},
    {"name": "Wall", "components": [{"type": "MeshRenderer"}]}]})");
  // Ambient colour belongs to the scene itself, not to a component, and has a default of its own.
  EXPECT_EQ(scene->ambientColor, (engine::Vec3{0.4f, 0.4f, 0.4f}));
  const auto& mesh = Only<engine::MeshRenderer>(*scene, "Wall");
  EXPECT_EQ(mesh.shape, engine::Shape::Box);
  EXPECT_EQ(mesh.size, (engine::Vec3{1, 1, 1}));
  const auto& text = Only<engine::Text>(*scene, "Canvas/Label");
  EXPECT_EQ(text.fontSize, 32);
  EXPECT_EQ(text.color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(text.alignment, engine::TextAlignment::Center);
  EXPECT_EQ(Only<engine::Image>(*scene, "Canvas/Label").color, (engine::Color{1, 1, 1, 1}));
  const auto& canvas = Only<engine::Canvas>(*scene, "Canvas");
  EXPECT_EQ(canvas.referenceResolution, (engine::Vec2{1280, 720}));
  EXPECT_EQ(canvas.scaleMode, engine::CanvasScale::Fit);

  // No light in the scene: the default sun, pointing down, and the scene's ambient.
  const engine::Lighting lighting = engine::LightingOf(*scene);
  // The direction is the way the light travels, so a negative y means that it shines downwards.
  EXPECT_LT(lighting.direction.y, -0.5f);
  // The direction has unit length, with a small tolerance for float rounding.
  EXPECT_NEAR(lighting.direction.Length(), 1, 1e-5);
  EXPECT_EQ(lighting.color, (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(lighting.ambient, scene->ambientColor);
}

TEST(ScreenData, ReadsWhatTheFileGives) {
  // "Off" stands before "Sun" and is far brighter, so taking the first light without looking at
  // `enabled` would show up at once in the colour checked below.
  auto scene = SceneFromText(R"({"ambientColor": [0.1, 0.2, 0.3], "objects": [
    {"name": "Canvas", "components": [
      {"type": "Canvas", "referenceResolution": [800, 600], "scaleMode": "height"}], "children": [
      {"name": "Label", "components": [
        {"type": "Text", "fontSize": 20, "color": [0, 0, 0], "alignment": "bottomRight"},
        {"type": "Image", "color": [1, 0, 0, 0.5]},
        {"type": "Layout", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
         "size": [10, 20], "offset": [3, -4]}]}]},
    {"name": "Off", "components": [{"type": "DirectionalLight", "intensity": 9, "enabled": false}]},
    {"name": "Sun", "rotation": [90, 0, 0], "components": [
      {"type": "DirectionalLight", "color": [1, 0.5, 0], "intensity": 2}]},
    {"name": "Ball", "components": [{"type": "MeshRenderer", "shape": "sphere",
                                     "size": [2, 2, 2]}]}]})");
  const auto& text = Only<engine::Text>(*scene, "Canvas/Label");
  EXPECT_EQ(text.fontSize, 20);
  // The file gives three channels, and the missing alpha becomes 1, which is opaque.
  EXPECT_EQ(text.color, (engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(text.alignment, engine::TextAlignment::BottomRight);
  // With four channels the last one is the alpha, here 0.5.
  EXPECT_EQ(Only<engine::Image>(*scene, "Canvas/Label").color, (engine::Color{1, 0, 0, 0.5f}));
  const auto& layout = Only<engine::Layout>(*scene, "Canvas/Label");
  EXPECT_EQ(layout.anchorMin, (engine::Vec2{0, 1}));
  // Offsets may be negative, unlike colour channels.
  EXPECT_EQ(layout.offset, (engine::Vec2{3, -4}));
  EXPECT_EQ(Only<engine::Canvas>(*scene, "Canvas").scaleMode, engine::CanvasScale::Height);
  EXPECT_EQ(Only<engine::MeshRenderer>(*scene, "Ball").shape, engine::Shape::Sphere);

  // The disabled light is passed over; the sun's forward, pitched 90 degrees, points down.
  const engine::Lighting lighting = engine::LightingOf(*scene);
  EXPECT_NEAR(lighting.direction.y, -1, 1e-5);
  // Intensity is multiplied into the colour: (1, 0.5, 0) * 2 = (2, 1, 0). The result may therefore
  // exceed 1, and intensity is not reported separately.
  EXPECT_EQ(lighting.color, (engine::Vec3{2, 1, 0}));
  // The ambient colour is passed on as the file gives it, not scaled by the sun's intensity.
  EXPECT_EQ(lighting.ambient, (engine::Vec3{0.1f, 0.2f, 0.3f}));
}

// One row of the error table. A row holds just the component's JSON, and the test adds the scene
// around it.
struct BadValue {
  const char* what;
  const char* component;  // one component of object "A"
  const char* message;    // expected in the error, after "scene: [test.json] "
};

class ScreenDataErrors : public ::testing::TestWithParam<BadValue> {};

TEST_P(ScreenDataErrors, NameThePointerAndWhatWasExpected) {
  try {
    // For {"type": "Text", "color": [2, 0, 0]} this yields a scene whose single object "A" has
    // that single component, so the value under test is the one thing wrong with it.
    SceneFromText(std::string(R"({"objects": [{"name": "A", "components": [)") +
                  GetParam().component + "]}]}");
    FAIL() << "loaded";
  } catch (const engine::SceneLoadError& e) {
    // The component is always the first of the first object, so this pointer prefix is fixed and a
    // row's message starts at the field's name.
    EXPECT_THAT(e.what(), HasSubstr(std::string("scene: [test.json] /objects/0/components/0/") +
                                    GetParam().message));
  }
}

// Names outside a fixed set are refused with the list of accepted ones, and a value of another
// JSON type gets the same message, as the two shape rows show. The alignment row matches just the
// start of its list. Arrays are checked for length as well as content: a colour of two channels is
// too short, an anchor of three numbers too long, while [1280, 0] has the right length but a
// height that is not above 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ScreenDataErrors,
    ::testing::Values(
        BadValue{"unknown shape", R"({"type": "MeshRenderer", "shape": "cube"})",
                 R"(shape: expected "box", "cylinder", "sphere" or "plane")"},
        BadValue{"shape not a name", R"({"type": "MeshRenderer", "shape": 1})",
                 R"(shape: expected "box", "cylinder", "sphere" or "plane")"},
        BadValue{"colour channel above one", R"({"type": "Text", "color": [2, 0, 0]})",
                 "color: a colour's channels lie in 0..1"},
        BadValue{"colour of two channels", R"({"type": "Image", "color": [1, 0]})",
                 "color: expected [r, g, b] or [r, g, b, a]"},
        BadValue{"unknown alignment", R"({"type": "Text", "alignment": "middle"})",
                 R"(alignment: expected "topLeft", "top", )"},
        BadValue{"unknown scale mode", R"({"type": "Canvas", "scaleMode": "stretch"})",
                 R"(scaleMode: expected "fit", "width" or "height")"},
        BadValue{"reference of zero height",
                 R"({"type": "Canvas", "referenceResolution": [1280, 0]})",
                 "referenceResolution: expected a width and a height above 0"},
        BadValue{"anchor of three numbers", R"({"type": "Layout", "anchorMin": [0, 0, 0]})",
                 "anchorMin: expected an array of two numbers"}),
    [](const auto& info) { return ParamName(info.param.what); });

}  // namespace
}  // namespace enginetest
