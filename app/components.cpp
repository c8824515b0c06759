#include "app/components.h"

#include "game/register.h"
#include "platform/engine/physics_components.h"
#include "platform/engine/registry.h"
#include "platform/engine/ui_widgets.h"
#include "platform/vehicle/vehicle_components.h"

namespace app {

void RegisterAllComponents() {
  auto& registry = engine::ComponentRegistry::Global();
  engine::RegisterUiComponents(registry);
  engine::RegisterPhysicsComponents(registry);
  vehicle::RegisterVehicleComponents(registry);
  game::RegisterGameComponents(registry);
}

}  // namespace app
