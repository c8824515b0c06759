/*
 * Keeps a tree of scene objects in which each parent owns its children and the scene owns the
 * roots. Two cached values must follow changes of the tree: the sibling index, which Precedes
 * compares, and the in-hierarchy flag, which SetActive and SetParent recompute and spread
 * downwards. World poses are not cached but worked out from local ones up the parent chain at each
 * call. The scene's engine may be null; flags and tree then change without telling anyone.
 */
#include "platform/engine/scene/scene_object.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/scene/registry.h"
#include "platform/engine/scene/scene.h"

namespace engine {

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  const bool wasActive = activeInHierarchy_;
  active_ = active;
  const bool isActive = active && (!parent_ || parent_->activeInHierarchy_);
  if (wasActive == isActive) return;  // an inactive parent still hides it
  // The whole subtree gets its new flags before OnActivated runs, so whatever that starts already
  // sees the final state.
  PropagateActiveInHierarchy(isActive);
  Engine* engine = scene_->engine();
  if (!engine) return;
  if (isActive) {
    engine->Trace("activated: " + Path());
    engine->OnActivated(*this);
  } else {
    engine->Trace("deactivated: " + Path());
  }
}

void SceneObject::PropagateActiveInHierarchy(bool active) {
  Engine* engine = scene_->engine();
  // Iterative, so deep trees cannot overflow the stack. Below an object whose own flag is
  // off nothing changes: it was and stays inactive in the hierarchy.
  std::vector<SceneObject*> stack{this};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->activeInHierarchy_ = active;
    if (engine)
      for (const auto& c : o->components_) engine->Relist(*c);
    for (const auto& child : o->children_)
      if (child->active_) stack.push_back(child.get());
  }
}

// Restores the rule that siblingIndex_ equals the position in the vector. After B leaves [A, B,
// C], `first` is 1 and C goes from 2 to 1; A keeps 0.
void SceneObject::Renumber(std::vector<std::unique_ptr<SceneObject>>& siblings, size_t first) {
  for (size_t i = first; i < siblings.size(); ++i) siblings[i]->siblingIndex_ = i;
}

// Lifts the deeper object to the other's depth, then climbs both together until they share a
// parent, where sibling order decides. For root/A/X against root/B, X is lifted to A, and A's
// index is compared with B's. Two different roots meet at a null parent, so their root indices are
// compared.
bool SceneObject::Precedes(const SceneObject& other) const {
  if (this == &other) return false;
  auto depth = [](const SceneObject* o) {
    int d = 0;
    for (; o->parent_; o = o->parent_) ++d;
    return d;
  };
  const SceneObject* a = this;
  const SceneObject* b = &other;
  int da = depth(a), db = depth(b);
  for (; da > db; --da) a = a->parent_;
  for (; db > da; --db) b = b->parent_;
  // One is an ancestor of the other: the ancestor comes first.
  if (a == b) return a == this;
  while (a->parent_ != b->parent_) {
    a = a->parent_;
    b = b->parent_;
  }
  return a->siblingIndex_ < b->siblingIndex_;
}

std::string SceneObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// Takes one name per round: "Panel/Retry" looks for Panel, then for Retry below it. The first
// sibling with a matching name is followed without backtracking, and an empty path gives this
// object itself.
SceneObject* SceneObject::FindChild(std::string_view relativePath) const {
  const SceneObject* at = this;
  while (!relativePath.empty()) {
    const size_t slash = relativePath.find('/');
    const std::string_view head = relativePath.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const auto& child : at->children_)
      if (child->name_ == head) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
    relativePath = slash == std::string_view::npos ? "" : relativePath.substr(slash + 1);
  }
  return const_cast<SceneObject*>(at);
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
  if (newParent == parent_) return;
  for (const SceneObject* p = newParent; p; p = p->parent_)
    assert(p != this && "an object cannot become its own descendant");
  // The world pose has to be read while the old parent is still linked, because it is computed
  // through parent_.
  const Vec3 worldPosition = WorldPosition();
  const Quat worldRotation = WorldRotation();

  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  auto it =
      std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  // Ownership is taken out before the erase; otherwise erasing the element would destroy this
  // object in the middle of its own method.
  std::unique_ptr<SceneObject> self = std::move(*it);
  const size_t left = static_cast<size_t>(it - from.begin());
  from.erase(it);
  Renumber(from, left);
  parent_ = newParent;
  auto& to = newParent ? newParent->children_ : scene_->roots_;
  siblingIndex_ = to.size();
  to.push_back(std::move(self));

  if (keepWorldPose) {
    SetWorldRotation(worldRotation);
    SetWorldPosition(worldPosition);
  }

  // Scene-data order changed below this object; the passes follow it before anything else.
  Engine* engine = scene_->engine();
  if (engine) engine->OnReordered();
  // The new parent may differ in activity from the old one, so the cached flag is worked out
  // afresh and spread only if it changed.
  const bool isActive = active_ && (!newParent || newParent->activeInHierarchy_);
  if (isActive != activeInHierarchy_) PropagateActiveInHierarchy(isActive);
}

SceneObject& SceneObject::AddChild(std::string name) {
  auto child = std::make_unique<SceneObject>(std::move(name), scene_);
  child->parent_ = this;
  // A new child's own flag is on, so its state in the hierarchy is simply its parent's.
  child->activeInHierarchy_ = activeInHierarchy_;
  child->siblingIndex_ = children_.size();
  children_.push_back(std::move(child));
  return *children_.back();
}

void SceneObject::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
}
void SceneObject::SetLocalRotation(Quat q) {
  localRotation_ = q.Normalized();
}

// Recurses to the root, so the cost grows with depth. Under an unrotated parent at x = 10, a local
// x of 2 gives 12.
Vec3 SceneObject::WorldPosition() const {
  return parent_ ? parent_->WorldPosition() + parent_->WorldRotation().Rotate(localPosition_)
                 : localPosition_;
}

Quat SceneObject::WorldRotation() const {
  return parent_ ? (parent_->WorldRotation() * localRotation_).Normalized() : localRotation_;
}

// Undoes WorldPosition: subtracts the parent's position, then turns the difference back by the
// parent's inverse rotation.
void SceneObject::SetWorldPosition(Vec3 p) {
  localPosition_ =
      parent_ ? parent_->WorldRotation().Inverse().Rotate(p - parent_->WorldPosition()) : p;
}

void SceneObject::SetWorldRotation(Quat q) {
  localRotation_ = parent_ ? (parent_->WorldRotation().Inverse() * q).Normalized() : q.Normalized();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  component->type_ = ComponentRegistry::Global().Find(typeid(*component));
  // A type the registry does not know keeps the passes it came with, such as those AddComponent
  // sets before calling here.
  if (component->type_) component->passes_ = component->type_->passes;
  component->index_ = components_.size();
  components_.push_back(std::move(component));
  Component& added = *components_.back();
  // Added to a live, active object: created now, started at the next frame's start pass.
  if (Engine* engine = scene_->engine(); engine && ActiveInHierarchy()) engine->OnActivated(*this);
  return added;
}

// Works from the bottom up: children first, then this object's components, and the object itself
// is marked last.
void SceneObject::DestroyTree() {
  for (auto& child : children_) child->DestroyTree();
  for (auto& c : components_) c->Destroy();
  MarkDestroyed();
}

}  // namespace engine
