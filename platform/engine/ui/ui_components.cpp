#include "platform/engine/ui/internal/ui_components.h"

#include "platform/engine/graphics/mesh_renderer.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"

namespace engine {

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
