#include "platform/engine/core/internal/pass_list.h"

#include <algorithm>

#include "platform/engine/scene/scene_object.h"

namespace engine {

bool PassList::Precedes(const Component* a, const Component* b) {
  if (a->object_ == b->object_) return a->index_ < b->index_;
  return a->object_->Precedes(*b->object_);
}

void PassList::Add(Component& component) {
  // Components mostly join in scene order (a scene's starts, a subtree's activation): the end
  // is the first place to look.
  if (items_.empty() || Precedes(items_.back(), &component)) {
    items_.push_back(&component);
    return;
  }
  items_.insert(std::lower_bound(items_.begin(), items_.end(), &component, Precedes), &component);
}

void PassList::Remove(Component& component) {
  auto it = std::lower_bound(items_.begin(), items_.end(), &component, Precedes);
  if (it == items_.end() || *it != &component)
    it = std::find(items_.begin(), items_.end(), &component);
  if (it != items_.end()) items_.erase(it);
}

void PassList::Reorder() {
  std::sort(items_.begin(), items_.end(), Precedes);
}

}  // namespace engine
