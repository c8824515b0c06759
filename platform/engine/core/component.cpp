/*
 * Gives a component its printable name and passes changes of its enabled flag, and the routines it
 * starts, to the engine.
 */
#include "platform/engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/scene/registry.h"
#include "platform/engine/scene/scene.h"

namespace engine {

std::string Component::TypeName() const {
  if (type_) return type_->name;
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
  std::string name = status == 0 ? demangled : typeid(*this).name();
  std::free(demangled);
  return name;
}

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an object, or in a scene no engine has installed, only the flag changes; the engine
  // reads it when the component is due to start.
  if (object_)
    if (Engine* engine = object_->scene().engine()) engine->Relist(*this);
}

void Component::StartRoutine(std::unique_ptr<Routine> routine) {
  Engine::Current().StartRoutine(*this, std::move(routine));
}

}  // namespace engine
