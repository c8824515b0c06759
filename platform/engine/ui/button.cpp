#include "platform/engine/ui/button.h"

#include "platform/engine/scene/scene_object.h"

namespace engine {

bool Button::Touch(Pointer pointer) {
  // An up always ends the pressed look, even on a button that has left the screen since.
  if (pointer == Pointer::Up) pressed_ = false;
  if (!object().ActiveInHierarchy() || !interactable) return false;
  switch (pointer) {
    case Pointer::Down:
      pressed_ = true;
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
    case Pointer::ClickAfterUp:
      Fire(onClick, "click", *this);
      break;
  }
  return true;
}

void Button::DumpState(Json& out) const {
  out["pressed"] = pressed_;
}

}  // namespace engine
