/*
 * Gives sliders and buttons their behaviour and registers the widget types with their scene
 * fields. A pointer event on a button passes the active and interactable checks, then runs the
 * bindings of the matching events through Fire.
 */
#include "platform/engine/ui_widgets.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace engine {

void Slider::SetValue(float v) {
  // With the default range, 1.5 is stored as 1 and -2 as 0. std::clamp requires minValue to be no
  // greater than maxValue.
  value = std::clamp(v, minValue, maxValue);
}

bool Button::Touch(Pointer pointer) {
  // Tested once, before any event: a press binding that disables the button does not hold back the
  // release and click of the same Click.
  if (!object().ActiveInHierarchy() || !interactable) return false;
  switch (pointer) {
    case Pointer::Down:
      Fire(onPress, "press", *this);
      break;
    case Pointer::Up:
      Fire(onRelease, "release", *this);
      break;
    case Pointer::Click:
      Fire(onPress, "press", *this);
      Fire(onRelease, "release", *this);
      Fire(onClick, "click", *this);
      break;
  }
  return true;
}

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<Image>("Image").Field("sprite", &Image::sprite);
  registry.Register<Text>("Text").Field("text", &Text::text);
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
  registry.Register<MeshRenderer>("MeshRenderer").Field("materials", &MeshRenderer::materials);
}

}  // namespace engine
