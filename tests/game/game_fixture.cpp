#include "tests/game/game_fixture.h"

#include "app/components.h"

namespace gametest {

Game::Game(Scenes scenes, double minLoadSeconds, std::unique_ptr<engine::PreferenceStore> prefs) {
  app::RegisterAllComponents();
  ads::Settings settings;
  settings.mode = ads::Mode::kManual;
  sdk_ = std::make_unique<ads::Sdk>(settings);
  ads::Sdk::InstallProcess(sdk_.get());
  std::vector<std::pair<std::string, engine::Json>> data;
  for (const auto& [name, text] : scenes) data.emplace_back(name, engine::Json::parse(text));
  if (!prefs)
    prefs = std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::InMemory());
  engine_ = std::make_unique<engine::Engine>(engine::EngineSettings{{}, 1.0 / 60.0, minLoadSeconds},
                                             engine::BuildList::FromData(std::move(data)),
                                             std::move(prefs));
  engine::Application& app = engine_->app();
  sdk_->SetCoverHandler([&app](bool covered) { app.SetPaused(covered); });
}

Game::~Game() {
  engine_.reset();
  ads::Sdk::InstallProcess(nullptr);
}

void Game::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    sdk_->AdvanceClock(engine_->deltaTime());
    engine_->Frame();
  }
}

engine::SceneObject& Game::Find(const std::string& path) {
  engine::SceneObject* o = engine_->activeScene()->Find(path);
  if (!o) throw std::runtime_error("test fixture: no object " + path);
  return *o;
}

int Game::LogCount(const std::string& text) {
  int n = 0;
  for (const auto& line : engine_->log().Lines()) n += line.find(text) != std::string::npos;
  return n;
}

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

}  // namespace gametest
