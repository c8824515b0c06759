/*
 * Fills the process-wide component registry, from the UI layer up to the game's own types, and has
 * to run before a script is compiled, because the `call` command looks its type up there while
 * compiling.
 */
#include "app/components.h"

#include "game/register.h"
#include "platform/engine/graphics/internal/graphics_components.h"
#include "platform/engine/physics/internal/physics_components.h"
#include "platform/engine/scene/registry.h"
#include "platform/engine/ui/internal/ui_components.h"
#include "platform/localization/localization_components.h"
#include "platform/vehicle/vehicle_components.h"

namespace app {

void RegisterAllComponents() {
  auto& registry = engine::ComponentRegistry::Global();
  engine::RegisterUiComponents(registry);
  engine::RegisterGraphicsComponents(registry);
  engine::RegisterPhysicsComponents(registry);
  vehicle::RegisterVehicleComponents(registry);
  localization::RegisterLocalizationComponents(registry);
  game::RegisterGameComponents(registry);
}

}  // namespace app
