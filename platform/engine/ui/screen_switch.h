#pragma once
// Switches between interface screens on a UI event: a button's click binds Switch, which shows
// one set of objects and hides another (the menu's options button opens the options screen, its
// back button closes it again).

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/scene/scene_object.h"

namespace engine {

class ScreenSwitch : public Component {
 public:
  /// Activated by Switch, in order.
  std::vector<Ref<SceneObject>> show;
  /// Deactivated by Switch, in order, after `show`.
  std::vector<Ref<SceneObject>> hide;

  /// Null entries are skipped; a destroyed one throws the null-reference error, as any use does.
  void Switch();
};

}  // namespace engine
