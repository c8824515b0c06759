#pragma once
// Scene-wide singleton access for the game's components: `Instance()` returns the cached
// component while it lives, and otherwise searches the loaded scene for the first active one.

#include "platform/engine/core/ref.h"
#include "platform/engine/core/runtime.h"

namespace game {

template <class T>
class SceneSingleton {
 public:
  /// The cached component, or the first active one found now; empty when there is none, in
  /// which case the next call searches again. One handle test while the cache lives.
  static engine::Ref<T> Instance() {
    if (!instance) instance = engine::FindFirstActive<T>();
    return instance;
  }

 private:
  // Written by Instance() only; components never register themselves.
  static inline engine::Ref<T> instance;
};

}  // namespace game
