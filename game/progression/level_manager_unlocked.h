#pragma once
// A level-select button of the menu: opens or locks itself from the stored unlock level of its
// group, shows its completed badge, and loads its level through the loading panel.

#include <string>

#include "game/progression/scene_field.h"
#include "platform/engine/core/component.h"
#include "platform/engine/scene/scene_object.h"

namespace game {

class LevelManagerUnlocked : public engine::Component {
 public:
  std::string nomeLevel;
  int Level = 0;
  engine::SharedRef<SceneField> scene;
  engine::Ref<engine::SceneObject> levelComplete;

  void MudarCena();

 protected:
  void OnStart() override;

 private:
  void ShowUnlocked();
  void ShowLocked();
};

}  // namespace game
