/*
 * Names a component for messages and passes its routines to the running engine.
 */
#include "platform/engine/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/engine/engine.h"
#include "platform/engine/registry.h"

namespace engine {

std::string Component::TypeName() const {
  if (type_) return type_->name;
  int status = 0;
  // The demangled name is allocated with malloc, or null on failure; std::free accepts both.
  char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
  std::string name = status == 0 ? demangled : typeid(*this).name();
  std::free(demangled);
  return name;
}

void Component::StartRoutine(std::unique_ptr<Routine> routine) {
  Engine::Current().StartRoutine(*this, std::move(routine));
}

}  // namespace engine
