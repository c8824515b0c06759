/*
 * Activates one list, then deactivates the other, so an object in both ends inactive.
 */
#include "platform/engine/ui/screen_switch.h"

namespace engine {

void ScreenSwitch::Switch() {
  for (const Ref<SceneObject>& object : show)
    if (!object.IsEmpty()) object->SetActive(true);
  for (const Ref<SceneObject>& object : hide)
    if (!object.IsEmpty()) object->SetActive(false);
}

}  // namespace engine
