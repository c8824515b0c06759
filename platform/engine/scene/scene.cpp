/*
 * Owns a scene's objects, assets and physics world, finds them by name and frees them in a fixed
 * order. Objects and assets sit behind unique_ptr, so references handed out survive growth of the
 * vectors and end with TearDown, which the destructor runs.
 */
#include "platform/engine/scene/scene.h"

#include "platform/engine/physics/internal/physics_world.h"

namespace engine {

// physics_ is the last member declared, so the name and the empty vectors already exist when
// PhysicsWorld receives the scene.
Scene::Scene(std::string name)
    : name_(std::move(name)), physics_(std::make_unique<PhysicsWorld>(*this)) {}

Scene::~Scene() {
  TearDown();
}

SceneObject& Scene::CreateRoot(std::string name) {
  roots_.push_back(std::make_unique<SceneObject>(std::move(name), this));
  roots_.back()->siblingIndex_ = roots_.size() - 1;
  return *roots_.back();
}

// The first root named like the head decides the result. "Canvas/Retry" splits into the head
// "Canvas" and the rest "Retry", which FindChild resolves.
SceneObject* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& root : roots_)
    if (root->name() == head)
      return slash == std::string_view::npos ? root.get() : root->FindChild(path.substr(slash + 1));
  return nullptr;
}

Sprite& Scene::AddSprite(std::string name) {
  sprites_.push_back(std::make_unique<Sprite>(std::move(name)));
  return *sprites_.back();
}

Material& Scene::AddMaterial(std::string name) {
  materials_.push_back(std::make_unique<Material>(std::move(name)));
  return *materials_.back();
}

Sprite* Scene::FindSprite(std::string_view name) const {
  for (const auto& s : sprites_)
    if (s->name() == name) return s.get();
  return nullptr;
}

Material* Scene::FindMaterial(std::string_view name) const {
  for (const auto& m : materials_)
    if (m->name() == name) return m.get();
  return nullptr;
}

void Scene::ForEachObject(
    const std::function<bool(SceneObject&, bool activeInHierarchy)>& visit) const {
  // Iterative, so deep trees cannot overflow the stack.
  std::vector<std::pair<SceneObject*, bool>> stack;
  // Pushed in reverse, so the first root is popped first.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
    stack.emplace_back(it->get(), (*it)->activeSelf());
  while (!stack.empty()) {
    auto [object, active] = stack.back();
    stack.pop_back();
    if (!visit(*object, active)) return;
    // Read after the callback, so children it adds are visited too. Inactive objects are walked as
    // well, and pass false down to their whole subtree.
    const auto& children = object->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      stack.emplace_back(it->get(), active && (*it)->activeSelf());
  }
}

void Scene::TearDown() {
  engine_ = nullptr;
  // Every handle tests false before any memory goes, so nothing torn down later can reach
  // something already freed through a handle.
  for (auto& root : roots_) root->DestroyTree();
  for (auto& s : sprites_) s->MarkDestroyed();
  for (auto& m : materials_) m->MarkDestroyed();
  // The physics world goes while the objects are still allocated; physics() must not be called
  // after this.
  physics_.reset();
  roots_.clear();
  sprites_.clear();
  materials_.clear();
}

}  // namespace engine
