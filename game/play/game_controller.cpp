/*
 * Runs a level from its start to the next scene by driving the scene's other singletons: the car,
 * the ads manager, the next-level data and the loading bar. Changing scene through the bar takes
 * two steps, its LoadingSceneName first and MudarCena second. Win does only the first, and
 * GoNextLevel later does the second; a reload bypasses the bar.
 */
#include "game/play/game_controller.h"

#include <string>

#include "game/ads/ads_manager.h"
#include "game/play/car.h"
#include "game/progression/loading_bar_script.h"
#include "game/progression/next_level.h"
#include "platform/engine/core/runtime.h"
#include "platform/vehicle/car_controller.h"

namespace game {

namespace {
constexpr const char* kMenuScene = "Menu";
}  // namespace

void GameController::OnStart() {
  fade->SetActive(true);
  Car::Instance()->carController->manualDirection = true;
  Car::Instance()->carController->direction = 1;
  // Read from the preference because the ads manager's own copy is filled only when that component
  // starts.
  const int ads = engine::Prefs::GetInt("ads", 0);
  debugText->text = "ADS " + std::to_string(ads);
}

void GameController::OnUpdate() {
  // While the button is hidden, the video's load state is not polled.
  if (!bntNextLevelAds->object().ActiveInHierarchy()) return;
  bntNextLevelAds->interactable = AdsManager::Instance()->mRewardedAd->IsLoaded();
}

void GameController::Win() {
  panelFinished->SetActive(true);
  // The first outcome stands: obstacles ignore hits once this is set, as the finish trigger does
  // after gameOver.
  winner = true;
  Car::Instance()->carController->KillEngine();
  NextLevel::Instance()->ReleaseNextLevel();
  LoadingBarScript::Instance()->LoadingSceneName = NextLevel::Instance()->nextLevelName;
}

void GameController::GameOver() {
  panelGameOver->SetActive(true);
  gameOver = true;
  Car::Instance()->carController->KillEngine();
  AdsManager::Instance()->ShowInterestitial();
}

void GameController::GoNextLevel() {
  LoadingBarScript::Instance()->MudarCena();
}

void GameController::GoMenu() {
  AdsManager::Instance()->ShowInterestitial();
  LoadingBarScript::Instance()->LoadingSceneName = kMenuScene;
  LoadingBarScript::Instance()->MudarCena();
}

void GameController::ReloadScene() {
  AdsManager::Instance()->DestroyBanner();
  // Counts towards the interstitial separately from the game over: from a counter of 0, a loss
  // makes it 1 and the reload after it 2.
  AdsManager::Instance()->ShowInterestitial();
  engine::Scenes::Load(engine::Scenes::ActiveName());
}

// Needs no Win beforehand: it releases and names the next level itself, then changes scene.
void GameController::GoNextLevelADS() {
  NextLevel::Instance()->ReleaseNextLevelAds();
  LoadingBarScript::Instance()->LoadingSceneName = NextLevel::Instance()->nextLevelName;
  LoadingBarScript::Instance()->MudarCena();
}

void GameController::SetGearD() {
  Car::Instance()->carController->manualDirection = true;
  Car::Instance()->carController->direction = 1;
  // Of the gear pair, only the button of the selected gear stays visible.
  bntGearR->object().SetActive(false);
  bntGearD->object().SetActive(true);
  Car::Instance()->ReverseLightOff();
}

void GameController::SetGearR() {
  Car::Instance()->carController->manualDirection = true;
  Car::Instance()->carController->direction = -1;
  bntGearD->object().SetActive(false);
  bntGearR->object().SetActive(true);
  Car::Instance()->ReverseLightOn();
}

void GameController::Active4x4Car() {
  const vehicle::Drivetrain choice = Car::Instance()->carController->drivetrain;
  if (choice == vehicle::Drivetrain::Rear) {
    vehicle::SetDrivetrain(Car::Instance()->carController, vehicle::Drivetrain::AllWheel);
    bnt4X4->image->sprite = on4x4;
  } else {
    vehicle::SetDrivetrain(Car::Instance()->carController, vehicle::Drivetrain::Rear);
    bnt4X4->image->sprite = off4x4;
  }
}

void GameController::GasDown() {
  gas->image->sprite = gasPressed;
}

void GameController::GasUp() {
  gas->image->sprite = gasNormal;
}

void GameController::BreakLightDown() {
  Car::Instance()->BrakeOn();
  brake->image->sprite = brakePressed;
}

void GameController::BreakLightUp() {
  Car::Instance()->BrakeOFF();
  brake->image->sprite = brakeNormal;
}

}  // namespace game
