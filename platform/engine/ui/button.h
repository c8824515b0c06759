#pragma once
// An interface button. Headless, the runner's click/press/release commands act on it as a finger
// would.

#include "platform/engine/core/component.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_binding.h"

namespace engine {

class Button : public Component {
 public:
  /// A button that does not accept presses ignores pointer events and shows its disabled look.
  bool interactable = true;
  /// The image that shows the button's sprite.
  Ref<Image> image;
  UiEvent onClick;
  UiEvent onPress;
  UiEvent onRelease;

  enum class Pointer {
    Down,
    Up,
    /// A whole tap, as a script's `click` gives it: a down, an up, then the click.
    Click,
    /// The click alone, after the Up of a pointer that came up over the button it went down on.
    ClickAfterUp,
  };
  /// A pointer event as a finger gives it: ignored unless the object is active in the
  /// hierarchy and the button accepts presses. Returns whether the event was taken.
  bool Touch(Pointer pointer);

  /// Between a taken down and the next up: the renderer shows the pressed look.
  bool pressed() const { return pressed_; }
  /// pressed.
  void DumpState(Json& out) const override;

 private:
  bool pressed_ = false;
};

}  // namespace engine
