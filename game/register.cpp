/*
 * Pairs the names used in scene data with the game's component types, their fields and their
 * methods. Each Register call names one type, and the Field and Method calls chained to it pair a
 * string with a member pointer of that type. The function keeps no state of its own: everything
 * goes into the registry it is given. The compiler checks the member pointers but not the strings,
 * so a misspelled string still builds. When a C++ member is renamed, its string must stay as
 * existing scene data spells it, or that data must change too.
 */
#include "game/register.h"

#include "game/ads/ads_manager.h"
#include "game/play/cam1.h"
#include "game/play/cam2.h"
#include "game/play/camera_mount_views.h"
#include "game/play/car.h"
#include "game/play/finished.h"
#include "game/play/game_controller.h"
#include "game/play/obstacles.h"
#include "game/progression/game_options_controller.h"
#include "game/progression/level_manager_unlocked.h"
#include "game/progression/loading_bar_script.h"
#include "game/progression/menu_controller.h"
#include "game/progression/next_level.h"
#include "game/progression/set_languages.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  // The strings follow the members letter for letter, including uneven capitals: "bnt4X4" beside
  // "on4x4" and "off4x4", and "GoNextLevelADS" here but "ReleaseNextLevelAds" on NextLevel.
  registry.Register<GameController>("GameController")
      .Field("fade", &GameController::fade)
      .Field("panelFinished", &GameController::panelFinished)
      .Field("panelGameOver", &GameController::panelGameOver)
      .Field("debugText", &GameController::debugText)
      .Field("bnt4X4", &GameController::bnt4X4)
      .Field("bntGearD", &GameController::bntGearD)
      .Field("bntGearR", &GameController::bntGearR)
      .Field("brake", &GameController::brake)
      .Field("gas", &GameController::gas)
      .Field("bntNextLevelAds", &GameController::bntNextLevelAds)
      .Field("on4x4", &GameController::on4x4)
      .Field("off4x4", &GameController::off4x4)
      .Field("gasNormal", &GameController::gasNormal)
      .Field("gasPressed", &GameController::gasPressed)
      .Field("brakeNormal", &GameController::brakeNormal)
      .Field("brakePressed", &GameController::brakePressed)
      .Field("matTemp", &GameController::matTemp)
      .Method("Win", &GameController::Win)
      .Method("GameOver", &GameController::GameOver)
      .Method("GoNextLevel", &GameController::GoNextLevel)
      .Method("GoMenu", &GameController::GoMenu)
      .Method("ReloadScene", &GameController::ReloadScene)
      .Method("GoNextLevelADS", &GameController::GoNextLevelADS)
      .Method("SetGearD", &GameController::SetGearD)
      .Method("SetGearR", &GameController::SetGearR)
      .Method("Active4x4Car", &GameController::Active4x4Car)
      .Method("GasDown", &GameController::GasDown)
      .Method("GasUp", &GameController::GasUp)
      .Method("BreakLightDown", &GameController::BreakLightDown)
      .Method("BreakLightUp", &GameController::BreakLightUp);
  // "BrakeOFF" and "ReverseLightOff" differ in their capitals, as the members do.
  registry.Register<Car>("Car")
      .Field("carController", &Car::carController)
      .Field("brakeLight", &Car::brakeLight)
      .Field("reverseLight", &Car::reverseLight)
      .Method("BrakeOn", &Car::BrakeOn)
      .Method("BrakeOFF", &Car::BrakeOFF)
      .Method("ReverseLightOn", &Car::ReverseLightOn)
      .Method("ReverseLightOff", &Car::ReverseLightOff);
  // Registered by name alone: it offers no fields and no methods here.
  registry.Register<Finished>("Finished");
  // Cam1 and Cam2 both offer "FixShake"; each name belongs to its own type's chain and leads to
  // that type's method.
  registry.Register<Cam1>("Cam1").Method("FixShake", &Cam1::FixShake);
  registry.Register<Cam2>("Cam2").Method("FixShake", &Cam2::FixShake);
  // The camera mount views are added by their own function, which receives this same registry.
  AddCameraMountViews(registry);
  registry.Register<Obstacles>("Obstacles").Field("matOriginal", &Obstacles::matOriginal);
  // The "scene" field is a shared SceneField reference, so its data goes through the codec in
  // scene_field.cpp: null, or an object holding just a "sceneName" string. "MudarCena" is also a
  // method name of LoadingBarScript, but there it is a different function.
  registry.Register<LevelManagerUnlocked>("LevelManagerUnlocked")
      .Field("nomeLevel", &LevelManagerUnlocked::nomeLevel)
      .Field("Level", &LevelManagerUnlocked::Level)
      .Field("scene", &LevelManagerUnlocked::scene)
      .Field("levelComplete", &LevelManagerUnlocked::levelComplete)
      .Method("MudarCena", &LevelManagerUnlocked::MudarCena);
  // "ShowInterestitial" has the same spelling in the string and the member; data that binds this
  // method has to use it exactly.
  registry.Register<AdsManager>("AdsManager")
      .Field("numAds", &AdsManager::numAds)
      .Method("RequestBanner", &AdsManager::RequestBanner)
      .Method("ShowBanner", &AdsManager::ShowBanner)
      .Method("HideBanner", &AdsManager::HideBanner)
      .Method("DestroyBanner", &AdsManager::DestroyBanner)
      .Method("RequestInterstitial", &AdsManager::RequestInterstitial)
      .Method("ShowInterestitial", &AdsManager::ShowInterestitial)
      .Method("RequestRewardBasedVideo", &AdsManager::RequestRewardBasedVideo)
      .Method("ShowVideoRewarded", &AdsManager::ShowVideoRewarded);
  // LoadingSceneName can be set from scene data, but callers also overwrite it just before they
  // call MudarCena, so the data supplies only a starting value.
  registry.Register<LoadingBarScript>("LoadingBarScript")
      .Field("LoadingSceneName", &LoadingBarScript::LoadingSceneName)
      .Field("loadingText", &LoadingBarScript::loadingText)
      .Field("sliderBar", &LoadingBarScript::sliderBar)
      .Field("panelLoading", &LoadingBarScript::panelLoading)
      .Method("MudarCena", &LoadingBarScript::MudarCena);
  // SetMobileController and SelectLevel take an int, so a binding has to supply the number.
  // SelectLevel has an empty body, and its entry only lets the name be bound.
  registry.Register<MenuController>("MenuController")
      .Method("SetMobileController", &MenuController::SetMobileController)
      .Method("QuitGame", &MenuController::QuitGame)
      .Method("SelectLevel", &MenuController::SelectLevel);
  registry.Register<GameOptionsController>("GameOptionsController")
      .Method("SetMobileController", &GameOptionsController::SetMobileController);
  // nomeLevel is the preference key of the unlock level, and nomeLevel with currentLevel appended
  // is that of the completion flag. Changing either in scene data therefore points the level at
  // different stored progress.
  registry.Register<NextLevel>("NextLevel")
      .Field("nomeLevel", &NextLevel::nomeLevel)
      .Field("currentLevel", &NextLevel::currentLevel)
      .Field("nextLevel", &NextLevel::nextLevel)
      .Field("nextLevelName", &NextLevel::nextLevelName)
      .Method("ReleaseNextLevel", &NextLevel::ReleaseNextLevel)
      .Method("ReleaseNextLevelAds", &NextLevel::ReleaseNextLevelAds);
  // There is one sprite field for each of the 18 rows of kLanguages. A further language needs a
  // sprite member, a table row, an entry here and a higher upper bound in SetLanguage, which
  // ignores indices above 17.
  registry.Register<SetLanguages>("SetLanguages")
      .Field("bntLanguage", &SetLanguages::bntLanguage)
      .Field("painelEscolherIdioma", &SetLanguages::painelEscolherIdioma)
      .Field("spriteEnglish", &SetLanguages::spriteEnglish)
      .Field("spritePortugues", &SetLanguages::spritePortugues)
      .Field("spriteEspanhol", &SetLanguages::spriteEspanhol)
      .Field("spriteFrances", &SetLanguages::spriteFrances)
      .Field("spriteItaliano", &SetLanguages::spriteItaliano)
      .Field("spriteRusso", &SetLanguages::spriteRusso)
      .Field("spriteJapones", &SetLanguages::spriteJapones)
      .Field("spriteAlemanha", &SetLanguages::spriteAlemanha)
      .Field("spriteThailandia", &SetLanguages::spriteThailandia)
      .Field("spriteIndonesia", &SetLanguages::spriteIndonesia)
      .Field("spriteTurquia", &SetLanguages::spriteTurquia)
      .Field("spriteIndia", &SetLanguages::spriteIndia)
      .Field("spriteMalasia", &SetLanguages::spriteMalasia)
      .Field("spriteArabe", &SetLanguages::spriteArabe)
      .Field("spriteAfricanes", &SetLanguages::spriteAfricanes)
      .Field("spriteRomenio", &SetLanguages::spriteRomenio)
      .Field("spritePolonia", &SetLanguages::spritePolonia)
      .Field("spriteUcrania", &SetLanguages::spriteUcrania)
      .Method("SetLanguage", &SetLanguages::SetLanguage);
}

}  // namespace game
