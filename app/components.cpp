#include "app/components.h"

#include "platform/engine/registry.h"
#include "platform/engine/ui_widgets.h"

namespace app {

void RegisterAllComponents() {
  auto& registry = engine::ComponentRegistry::Global();
  engine::RegisterUiComponents(registry);
}

}  // namespace app
