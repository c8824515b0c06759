#pragma once
#ifndef FINISHLINE_ENGINE_INTERNAL
#error \
    "platform/engine/core/internal/pass_list.h is internal to the platform; game code includes only the engine's public headers"
#endif
// The components one frame pass visits (per-frame, late or fixed step), in scene-data order.
//
// The engine keeps one list per pass, holding exactly the components that have a handler for
// it and are started, enabled and active in the hierarchy: it adds and removes them as those
// change, so a pass costs what it does, not what the scene holds. The order is the scene's:
// roots in file order, each tree depth first, components in declared order.

#include <vector>

namespace engine {

class Component;

class PassList {
 public:
  /// Adds a component not in the list, at its place in scene-data order.
  void Add(Component& component);
  /// Removes a component in the list.
  void Remove(Component& component);
  /// Sorts the list again after objects moved in the tree.
  void Reorder();
  void Clear() { items_.clear(); }
  const std::vector<Component*>& items() const { return items_; }

  /// Whether `a` comes before `b` in scene-data order.
  static bool Precedes(const Component* a, const Component* b);

 private:
  std::vector<Component*> items_;
};

}  // namespace engine
