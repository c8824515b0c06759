#include "platform/engine/scene/internal/scene_manager.h"

#include "platform/engine/core/errors.h"
#include "platform/engine/core/internal/engine.h"
#include "platform/engine/scene/internal/scene_loader.h"

namespace engine {

namespace {
/// Slack for comparing accumulated game time with a load's minimum duration.
constexpr double kTimeSlack = 1e-9;
}  // namespace

void SceneManager::Load(const std::string& name) {
  if (!buildList_.Find(name)) {
    engine_.log().Write("scene: no scene \"" + name + "\" in the build list; nothing loaded");
    return;
  }
  auto op = std::make_shared<LoadOperation>();
  op->sceneName_ = name;
  op->requestedAt_ = -1;  // at once: due at the next frame boundary, whatever the minimum
  pending_.push_back(std::move(op));
}

std::shared_ptr<LoadOperation> SceneManager::LoadAsync(const std::string& name) {
  const BuildList::Entry* entry = buildList_.Find(name);
  if (!entry) return nullptr;
  auto op = std::make_shared<LoadOperation>();
  op->sceneName_ = name;
  op->requestedAt_ = engine_.time();
  if (!entry->data) {
    // Parsing is the slow part and touches nothing of the engine, so it runs on a worker.
    op->parsed_ = std::async(std::launch::async, ReadSceneFile, entry->file).share();
  }
  pending_.push_back(op);
  engine_.Trace("scene: loading " + name);
  return op;
}

std::unique_ptr<Scene> SceneManager::TakeDueScene(double now) {
  std::vector<std::shared_ptr<LoadOperation>> due, waiting;
  for (auto& op : pending_) {
    const bool atOnce = op->requestedAt_ < 0;
    const double elapsed = now - op->requestedAt_;
    if (atOnce || elapsed + kTimeSlack >= minLoadSeconds_) {
      due.push_back(op);
    } else {
      op->progress_ = static_cast<float>(0.9 * elapsed / minLoadSeconds_);
      waiting.push_back(op);
    }
  }
  pending_ = std::move(waiting);
  if (due.empty()) return nullptr;
  // The latest request that has come due wins; the others are done with it.
  const std::shared_ptr<LoadOperation>& chosen = due.back();

  std::unique_ptr<Scene> scene;
  const BuildList::Entry& entry = *buildList_.Find(chosen->sceneName_);
  try {
    // A late worker is waited for, so a run stays the same whatever the machine's speed.
    const Json data = entry.data                ? *entry.data
                      : chosen->parsed_.valid() ? chosen->parsed_.get()
                                                : ReadSceneFile(entry.file);
    scene = BuildScene(data, entry.name, entry.label);
  } catch (const SceneLoadError& e) {
    engine_.log().Write(std::string(e.what()) + "; the current scene stays");
  } catch (const std::exception& e) {
    // Not the data's fault (out of memory, say): the switch is off all the same.
    engine_.log().Write("scene: [" + entry.label + "] cannot be loaded: " + e.what() +
                        "; the current scene stays");
  }
  for (auto& op : due) {
    op->done_ = true;
    if (scene) op->progress_ = 1;
  }
  return scene;
}

std::unique_ptr<Scene> SceneManager::BuildNow(const std::string& name) const {
  const BuildList::Entry* entry = buildList_.Find(name);
  if (!entry) throw SceneLoadError("scene: no scene \"" + name + "\" in the build list");
  return BuildScene(entry->data ? *entry->data : ReadSceneFile(entry->file), entry->name,
                    entry->label);
}

}  // namespace engine
