/*
 * Ties the UI component types to the names that scene data uses for them and their fields. Enum
 * fields go through codecs that read them as words, and the canvas's reference resolution goes
 * through one that adds a range check to the plain vector codec. RegisterUiComponents puts these
 * together, field by field, on the registry it is given.
 */
#include "platform/engine/ui/internal/ui_components.h"

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/screen_switch.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"

namespace engine {

namespace {
// The codec gets no values beside the names, so position alone links a name to its enumerator:
// keep both in the same order.
constexpr const char* kCanvasScaleNames[] = {"fit", "width", "height"};
constexpr const char* kTextAlignmentNames[] = {
    "topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight"};
/// A canvas's reference resolution: a scale divides by it.
struct ReferenceResolutionCodec {
  static void Read(const Json& j, Vec2& out, const LoadContext& ctx) {
    FieldCodec<Vec2>::Read(j, out, ctx);
    // Written as a negated "both above 0" so that a NaN fails as well. One bad side is enough:
    // 1920 by 0 is refused.
    if (!(out.x > 0 && out.y > 0)) ctx.Fail("expected a width and a height above 0");
  }
  static Json Dump(const Vec2& v) { return FieldCodec<Vec2>::Dump(v); }
};

}  // namespace

// Must stay above the registration below: a specialization declared after its first use is
// ill-formed.
template <>
struct FieldCodec<CanvasScale> : NamedEnumCodec<CanvasScale, kCanvasScaleNames> {};
template <>
struct FieldCodec<TextAlignment> : NamedEnumCodec<TextAlignment, kTextAlignmentNames> {};

// The strings belong to the scene format: changing one breaks data that uses it, while renaming a
// C++ member does not.
void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<Canvas>("Canvas")
      .FieldWith<ReferenceResolutionCodec>("referenceResolution", &Canvas::referenceResolution)
      .Field("scaleMode", &Canvas::scaleMode);
  registry.Register<Layout>("Layout")
      .Field("anchorMin", &Layout::anchorMin)
      .Field("anchorMax", &Layout::anchorMax)
      .Field("pivot", &Layout::pivot)
      .Field("size", &Layout::size)
      .Field("offset", &Layout::offset);
  registry.Register<Image>("Image").Field("sprite", &Image::sprite).Field("color", &Image::color);
  registry.Register<Text>("Text")
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("color", &Text::color)
      .Field("alignment", &Text::alignment);
  registry.Register<Slider>("Slider")
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("value", &Slider::value);
  registry.Register<Button>("Button")
      .Field("interactable", &Button::interactable)
      .Field("image", &Button::image)
      .Field("onClick", &Button::onClick)
      .Field("onPress", &Button::onPress)
      .Field("onRelease", &Button::onRelease);
  // Switch is the one method registered here, so it is what a UiBinding can call by name.
  registry.Register<ScreenSwitch>("ScreenSwitch")
      .Field("show", &ScreenSwitch::show)
      .Field("hide", &ScreenSwitch::hide)
      .Method("Switch", &ScreenSwitch::Switch);
}

}  // namespace engine
