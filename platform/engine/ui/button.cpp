#include "platform/engine/ui/button.h"

#include "platform/engine/scene/scene_object.h"

namespace engine {

bool Button::Touch(Pointer pointer) {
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

}  // namespace engine
