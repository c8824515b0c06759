#pragma once
// The level controller: starts the level, gates the next-level-after-a-video button, carries out
// the win and the game over, offers the scene changes the level's buttons bind, and the driving
// buttons' operations: the gear pair, the four-wheel-drive toggle and the gas and brake feedback.

#include "game/common/scene_singleton.h"
#include "platform/engine/core/component.h"
#include "platform/engine/scene/asset.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text.h"

namespace game {

class GameController : public engine::Component, public SceneSingleton<GameController> {
 public:
  engine::Ref<engine::SceneObject> fade;
  engine::Ref<engine::SceneObject> panelFinished;
  engine::Ref<engine::SceneObject> panelGameOver;
  engine::Ref<engine::Text> debugText;
  engine::Ref<engine::Button> bnt4X4;
  engine::Ref<engine::Button> bntGearD;
  engine::Ref<engine::Button> bntGearR;
  engine::Ref<engine::Button> brake;
  engine::Ref<engine::Button> gas;
  engine::Ref<engine::Button> bntNextLevelAds;
  engine::Ref<engine::Sprite> on4x4;
  engine::Ref<engine::Sprite> off4x4;
  engine::Ref<engine::Sprite> gasNormal;
  engine::Ref<engine::Sprite> gasPressed;
  engine::Ref<engine::Sprite> brakeNormal;
  engine::Ref<engine::Sprite> brakePressed;
  /// The hit material every obstacle blinks to.
  engine::Ref<engine::Material> matTemp;
  /// Outcomes of the run; set once and never cleared while the scene lives.
  bool winner = false;
  bool gameOver = false;

  void Win();
  void GameOver();
  void GoNextLevel();
  void GoMenu();
  void ReloadScene();
  void GoNextLevelADS();

  // The driving buttons. They check nothing; throttle, brake and steering reach the car from the
  // vehicle package's on-screen controls, never from here.
  void SetGearD();
  void SetGearR();
  /// Alternates rear-wheel and all-wheel drive; from any other drivetrain, rear-wheel first.
  void Active4x4Car();
  void GasDown();
  void GasUp();
  void BreakLightDown();
  void BreakLightUp();

 protected:
  /// The level start.
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace game
