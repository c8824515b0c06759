#include "platform/engine/scene/scene_object.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/scene/registry.h"
#include "platform/engine/scene/scene.h"

namespace engine {

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  const bool wasActive = ActiveInHierarchy();
  active_ = active;
  Engine* engine = scene_->engine();
  if (!engine) return;
  if (!wasActive && ActiveInHierarchy()) {
    engine->Trace("activated: " + Path());
    engine->OnActivated(*this);
  } else if (wasActive && !active) {
    engine->Trace("deactivated: " + Path());
  }
}

std::string SceneObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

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
  const Vec3 worldPosition = WorldPosition();
  const Quat worldRotation = WorldRotation();

  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  auto it =
      std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*it);
  from.erase(it);
  parent_ = newParent;
  (newParent ? newParent->children_ : scene_->roots_).push_back(std::move(self));

  if (keepWorldPose) {
    SetWorldRotation(worldRotation);
    SetWorldPosition(worldPosition);
  }
}

SceneObject& SceneObject::AddChild(std::string name) {
  auto child = std::make_unique<SceneObject>(std::move(name), scene_);
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

void SceneObject::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
}
void SceneObject::SetLocalRotation(Quat q) {
  localRotation_ = q.Normalized();
}

Vec3 SceneObject::WorldPosition() const {
  return parent_ ? parent_->WorldPosition() + parent_->WorldRotation().Rotate(localPosition_)
                 : localPosition_;
}

Quat SceneObject::WorldRotation() const {
  return parent_ ? (parent_->WorldRotation() * localRotation_).Normalized() : localRotation_;
}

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
  components_.push_back(std::move(component));
  Component& added = *components_.back();
  // Added to a live, active object: created now, started at the next frame's start pass.
  if (Engine* engine = scene_->engine(); engine && ActiveInHierarchy()) engine->OnActivated(*this);
  return added;
}

void SceneObject::DestroyTree() {
  for (auto& child : children_) child->DestroyTree();
  for (auto& c : components_) c->Destroy();
  MarkDestroyed();
}

}  // namespace engine
