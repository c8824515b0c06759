#pragma once
#ifndef FINISHLINE_ENGINE_INTERNAL
#error \
    "platform/engine/ui/internal/ui_components.h is internal to the platform; game code includes only the engine's public headers"
#endif
// Registration of the interface components (canvas, layout, widgets) with the scene loader.

#include "platform/engine/scene/registry.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
