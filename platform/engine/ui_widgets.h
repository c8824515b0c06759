#pragma once
// UI widgets: image, text label, slider and button. Headless, they hold the state a screen
// would draw, and the runner's click/press/release commands act on buttons as a finger would.

#include <string>

#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "platform/engine/ui_binding.h"

namespace engine {

class Image : public Component {
 public:
  Ref<Sprite> sprite;
};

class Text : public Component {
 public:
  std::string text;
};

/// A bar whose value stays within [minValue, maxValue].
class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  /// Read freely; write through SetValue, which keeps it in range.
  float value = 0;
  void SetValue(float v);
};

class Button : public Component {
 public:
  /// A button that does not accept presses ignores pointer events and shows its disabled look.
  bool interactable = true;
  /// The image that shows the button's sprite.
  Ref<Image> image;
  UiEvent onClick;
  UiEvent onPress;
  UiEvent onRelease;

  enum class Pointer { Down, Up, Click };
  /// A pointer event as a finger gives it: ignored unless the object is active in the
  /// hierarchy and the button accepts presses. A click is a down, an up, then the click.
  /// Returns whether the event was taken.
  bool Touch(Pointer pointer);
};

/// Draws with materials; only the first slot is the renderer's "material".
class MeshRenderer : public Component {
 public:
  std::vector<Ref<Material>> materials{Ref<Material>()};
  /// The first material slot, for this renderer alone: the material is never copied.
  const Ref<Material>& material() const { return materials.front(); }
  void set_material(Ref<Material> m) { materials.front() = std::move(m); }
};

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
