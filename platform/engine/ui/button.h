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

  enum class Pointer { Down, Up, Click };
  /// A pointer event as a finger gives it: ignored unless the object is active in the
  /// hierarchy and the button accepts presses. A click is a down, an up, then the click.
  /// Returns whether the event was taken.
  bool Touch(Pointer pointer);
};

}  // namespace engine
