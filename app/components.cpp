#include "app/components.h"

#include "game/register.h"
#include "platform/engine/registry.h"
#include "platform/engine/ui_widgets.h"

namespace app {

void RegisterAllComponents() {
  auto& registry = engine::ComponentRegistry::Global();
  engine::RegisterUiComponents(registry);
  game::RegisterGameComponents(registry);
}

}  // namespace app
