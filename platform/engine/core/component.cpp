#include "platform/engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/scene/registry.h"

namespace engine {

std::string Component::TypeName() const {
  if (type_) return type_->name;
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
  std::string name = status == 0 ? demangled : typeid(*this).name();
  std::free(demangled);
  return name;
}

void Component::StartRoutine(std::unique_ptr<Routine> routine) {
  Engine::Current().StartRoutine(*this, std::move(routine));
}

}  // namespace engine
