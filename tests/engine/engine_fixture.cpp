/*
 * Builds small engines and scenes from JSON text and records what the engine calls in one list
 * shared by the whole process. Recorder and ScriptedRoutine append to that list before they throw,
 * so a failing call still leaves its entry. Creating a Fixture registers the component types,
 * empties the list and then builds the engine. A test that builds scenes without a Fixture has to
 * clear the list itself.
 */
#include "tests/engine/engine_fixture.h"

#include <sys/stat.h>

#include <cctype>
#include <fstream>

#include "platform/engine/graphics/internal/graphics_components.h"
#include "platform/engine/scene/internal/scene_loader.h"
#include "platform/engine/ui/internal/ui_components.h"

namespace enginetest {

// Created on first use, so static initialisation order does not matter. Pushes take no lock, so
// recorders must run on one thread.
std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

void Recorder::Note(const std::string& handler) {
  Events().push_back(object().name() + "." + handler);
  // An empty throwIn matches no handler. PokeWith(3) is noted as "Poke3", so that is the name to
  // give for it.
  if (throwIn == handler) throw std::runtime_error("thrown on purpose in " + handler);
}

void Recorder::OnCreate() {
  Note("Create");
  // Not reached when throwIn is "Create", as Note has then already thrown.
  if (activateOnCreate) activateOnCreate->SetActive(true);
}
void Recorder::OnStart() {
  Note("Start");
}
void Recorder::OnUpdate() {
  Note("Update");
}
void Recorder::OnLateUpdate() {
  Note("LateUpdate");
}
void Recorder::Poke() {
  Note("Poke");
}
void Recorder::PokeWith(int value) {
  Note("Poke" + std::to_string(value));
}

void MakeDataFile(const std::filesystem::path& path, const std::string& kind) {
  // mkfifo fails on a path that exists, so the old entry goes first. The ASSERT below leaves only
  // this function, not the calling test.
  std::filesystem::remove_all(path);
  if (kind == "fifo")
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
  else if (kind == "folder")
    std::filesystem::create_directories(path);
  else
    std::ofstream(path) << kind;
}

void RegisterTestComponents() {
  auto& registry = engine::ComponentRegistry::Global();
  engine::RegisterUiComponents(registry);
  engine::RegisterGraphicsComponents(registry);
  registry.Register<Recorder>("Recorder")
      .Field("throwIn", &Recorder::throwIn)
      .Field("activateOnCreate", &Recorder::activateOnCreate)
      .Method("Poke", &Recorder::Poke)
      .Method("PokeWith", &Recorder::PokeWith);
}

std::unique_ptr<engine::Scene> SceneFromText(const std::string& text) {
  RegisterTestComponents();
  return engine::BuildScene(engine::Json::parse(text), "Test", "test.json");
}

std::string ParamName(std::string what) {
  for (char& c : what)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return what;
}

Fixture::Fixture(std::initializer_list<std::pair<std::string, std::string>> scenes,
                 double minLoadSeconds) {
  RegisterTestComponents();
  Events().clear();
  std::vector<std::pair<std::string, engine::Json>> data;
  for (auto& [name, text] : scenes) data.emplace_back(name, engine::Json::parse(text));
  engine = std::make_unique<engine::Engine>(
      engine::EngineSettings{{}, 1.0 / 60.0, minLoadSeconds, {}},
      engine::BuildList::FromData(std::move(data)),
      std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
}

engine::SceneObject& Fixture::Find(const std::string& path) {
  engine::SceneObject* o = engine->activeScene()->Find(path);
  // Throws instead of returning null, so tests can use the reference directly.
  if (!o) throw std::runtime_error("test fixture: no object " + path);
  return *o;
}

bool ScriptedRoutine::MoveNext() {
  Events().push_back("routine " + name_ + " " + std::to_string(step_) + " @" +
                     std::to_string(engine::Engine::Current().frameCount()));
  // Two steps give three notes, 0, 1 and 2; the last call finds no step left and returns false or
  // throws, leaving current_ unchanged.
  if (step_ == steps_.size()) {
    if (throwAtEnd_) throw std::runtime_error("routine failed");
    return false;
  }
  current_ = steps_[step_++];
  return true;
}

}  // namespace enginetest
