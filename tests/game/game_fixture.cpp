/*
 * Builds a complete running game from scene text and drives it frame by frame for the tests. The
 * constructor prepares the process-wide parts first (component types, localization, the ads SDK),
 * then creates the engine with the parsed scenes and connects the two, so that an ad covering the
 * screen pauses the application. Frames moves both clocks together, and the lookups read whichever
 * scene is active at that moment. PanelScene and LevelScene produce the JSON text the tests pass
 * in. The SDK pointer and the localization are shared by the whole process, so only one Game
 * should exist at a time.
 */
#include "tests/game/game_fixture.h"

#include "app/components.h"
#include "platform/localization/localization.h"

namespace gametest {

Game::Game(Scenes scenes, double minLoadSeconds, std::unique_ptr<engine::PreferenceStore> prefs) {
  // The scene text names components by type, so the types have to be known before a scene is built
  // from it.
  app::RegisterAllComponents();
  // The package's language and texts outlive scenes, so each game starts them afresh; without
  // a content folder every key shows as itself.
  localization::Localization::Get().Reset("");
  ads::Settings settings;
  // In manual mode the tests decide when an ad is filled, which keeps every run the same.
  settings.mode = ads::Mode::kManual;
  sdk_ = std::make_unique<ads::Sdk>(settings);
  // The process holds a plain pointer while this object owns the SDK, so the destructor has to
  // withdraw the pointer before the SDK is freed.
  ads::Sdk::InstallProcess(sdk_.get());
  std::vector<std::pair<std::string, engine::Json>> data;
  // Parsing happens after a test's edits have been applied to the text, so an edit that breaks the
  // JSON fails here, before any scene starts.
  for (const auto& [name, text] : scenes) data.emplace_back(name, engine::Json::parse(text));
  // Without a store from the caller the preferences live in memory, so nothing is carried over
  // from one test to the next. Passing a store lets a test supply prepared preferences.
  if (!prefs)
    prefs = std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::InMemory());
  // Time advances by a fixed 1/60 s per frame, so load times turn into exact frame counts: a
  // minimum of 0.5 s is 30 frames.
  engine_ = std::make_unique<engine::Engine>(
      engine::EngineSettings{{}, 1.0 / 60.0, minLoadSeconds, {}},
      engine::BuildList::FromData(std::move(data)), std::move(prefs));
  engine::Application& app = engine_->app();
  // The handler keeps a reference to the engine's application, so it may run only while the engine
  // exists.
  sdk_->SetCoverHandler([&app](bool covered) { app.SetPaused(covered); });
}

// The engine goes first, so components being destroyed still find an installed SDK. The process
// pointer is cleared next, and the SDK itself is freed afterwards as a member.
Game::~Game() {
  engine_.reset();
  ads::Sdk::InstallProcess(nullptr);
}

void Game::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    // The SDK moves first, so whatever changes with its clock is visible to the components in the
    // same frame.
    sdk_->AdvanceClock(engine_->deltaTime());
    engine_->Frame();
  }
}

// Finds inactive objects too, which the tests need for hidden panels and lights. The reference
// belongs to the scene active now, so look it up again after a scene change. A wrong path throws
// with its name instead of returning null.
engine::SceneObject& Game::Find(const std::string& path) {
  engine::SceneObject* o = engine_->activeScene()->Find(path);
  if (!o) throw std::runtime_error("test fixture: no object " + path);
  return *o;
}

int Game::LogCount(const std::string& text) {
  int n = 0;
  // The log folds repeats into one entry with a count, so the counts are added up: one matching
  // entry that occurred twice gives 2, not 1.
  for (const auto& entry : engine_->log().Entries())
    if (entry.text.find(text) != std::string::npos) n += entry.count;
  return n;
}

// extraObjects is appended inside the objects array, so it must be empty or start with a comma.
// The text "from the scene" and the slider value 0.25 are easy to recognise, so a test can see
// whether the panel script has overwritten them.
std::string PanelScene(bool withAdsManager, const std::string& extraObjects) {
  std::string objects = R"(
    {"name": "Loading", "components": [{"type": "LoadingBarScript", "LoadingSceneName": "Next",
      "loadingText": "Panel/Text", "sliderBar": "Panel/Bar", "panelLoading": "Panel"}]},
    {"name": "Panel", "active": false, "children": [
      {"name": "Text", "components": [{"type": "Text", "text": "from the scene"}]},
      {"name": "Bar", "components": [{"type": "Slider", "value": 0.25}]}]})";
  if (withAdsManager) objects += R"(, {"name": "Ads", "components": [{"type": "AdsManager"}]})";
  return R"({"objects": [)" + objects + extraObjects + "]}";
}

// The edits work on this exact text, including line breaks and indentation, so changing the layout
// here can make a test's edit stop matching. An edit that matches nothing is ignored without an
// error.
std::string LevelScene(int level, std::vector<std::pair<std::string, std::string>> replace) {
  std::string text = R"({
  "sprites": ["on4x4", "off4x4", "gasNormal", "gasPressed", "brakeNormal", "brakePressed"],
  "materials": [{"name": "hit", "color": [1, 0, 0]}, {"name": "rock", "color": [0.5, 0.5, 0.5]}],
  "objects": [
    {"name": "Ground", "position": [0, -0.5, 0], "components": [
      {"type": "BoxCollider", "size": [100, 1, 200]}]},
    {"name": "Car", "tag": "Player", "position": [0, 0.7, 0], "components": [
      {"type": "RigidBody", "mass": 1200},
      {"type": "BoxCollider", "size": [1.8, 0.6, 4], "center": [0, 0.2, 0]},
      {"type": "CarController"},
      {"type": "Car", "carController": "Car", "brakeLight": "Car/BrakeLight",
       "reverseLight": "Car/ReverseLight"}],
     "children": [
      {"name": "Bumper", "position": [0, 0.2, 2.2], "components": [
        {"type": "BoxCollider", "size": [1.8, 0.4, 0.4]}]},
      {"name": "BrakeLight", "active": false},
      {"name": "ReverseLight", "active": false}]},
    {"name": "Finish", "position": [0, 1, 40], "components": [
      {"type": "BoxCollider", "size": [10, 2, 2], "isTrigger": true}, {"type": "Finished"}]},
    {"name": "Rock", "position": [0, 1, -40], "components": [
      {"type": "BoxCollider", "size": [4, 2, 2]}, {"type": "MeshRenderer", "materials": ["rock"]},
      {"type": "Obstacles", "matOriginal": "rock"}]},
    {"name": "Controller", "components": [{"type": "GameController",
      "fade": "Canvas/Fade", "panelFinished": "Canvas/Finished", "panelGameOver": "Canvas/GameOver",
      "debugText": "Canvas/Debug", "bnt4X4": "Canvas/X4", "bntGearD": "Canvas/GearD",
      "bntGearR": "Canvas/GearR", "brake": "Canvas/Brake", "gas": "Canvas/Gas",
      "bntNextLevelAds": "Canvas/GameOver/NextAds",
      "on4x4": "on4x4", "off4x4": "off4x4", "gasNormal": "gasNormal", "gasPressed": "gasPressed",
      "brakeNormal": "brakeNormal", "brakePressed": "brakePressed", "matTemp": "hit"}]},
    {"name": "Record", "components": [{"type": "NextLevel", "nomeLevel": "G",
      "currentLevel": LEVEL, "nextLevel": NEXT, "nextLevelName": "LNEXT"}]},
    {"name": "Ads", "components": [{"type": "AdsManager"}]},
    {"name": "Loading", "components": [{"type": "LoadingBarScript", "LoadingSceneName": "Menu",
      "loadingText": "Panel/Text", "sliderBar": "Panel/Bar", "panelLoading": "Panel"}]},
    {"name": "Panel", "active": false, "children": [
      {"name": "Text", "components": [{"type": "Text"}]},
      {"name": "Bar", "components": [{"type": "Slider"}]}]},
    {"name": "Canvas", "children": [
      {"name": "Fade", "active": false},
      {"name": "Debug", "components": [{"type": "Text"}]},
      {"name": "X4", "components": [{"type": "Image", "sprite": "off4x4"},
        {"type": "Button", "image": "Canvas/X4"}]},
      {"name": "GearD", "components": [{"type": "Button"}]},
      {"name": "GearR", "active": false, "components": [{"type": "Button"}]},
      {"name": "Gas", "components": [{"type": "Image", "sprite": "gasNormal"},
        {"type": "Button", "image": "Canvas/Gas"}]},
      {"name": "Brake", "components": [{"type": "Image", "sprite": "brakeNormal"},
        {"type": "Button", "image": "Canvas/Brake"}]},
      {"name": "Finished", "active": false, "children": [
        {"name": "Next", "components": [{"type": "Button", "onClick": [
          {"target": "Controller", "type": "GameController", "method": "GoNextLevel"}]}]},
        {"name": "Menu", "components": [{"type": "Button", "onClick": [
          {"target": "Controller", "type": "GameController", "method": "GoMenu"}]}]}]},
      {"name": "GameOver", "active": false, "children": [
        {"name": "Retry", "components": [{"type": "Button", "onClick": [
          {"target": "Controller", "type": "GameController", "method": "ReloadScene"}]}]},
        {"name": "NextAds", "components": [{"type": "Button", "onClick": [
          {"target": "Ads", "type": "AdsManager", "method": "ShowVideoRewarded"}]}]}]}]}
  ]})";
  // Replaces every occurrence and continues the search after the inserted text, so a replacement
  // that contains the search text is not processed again. The search text must not be empty.
  auto substitute = [&text](const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  };
  // The tests' edits run before the placeholders are filled in, so they have to match LEVEL, NEXT
  // and LNEXT and not the final numbers. For level 1 the record then reads 1, 2 and "L2". The
  // search is case-sensitive, so names such as nextLevel are not affected.
  for (const auto& [from, to] : replace) substitute(from, to);
  substitute("LEVEL", std::to_string(level));
  substitute("LNEXT", "L" + std::to_string(level + 1));
  substitute("NEXT", std::to_string(level + 1));
  return text;
}

}  // namespace gametest
