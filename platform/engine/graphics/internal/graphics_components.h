#pragma once
#ifndef FINISHLINE_ENGINE_INTERNAL
#error \
    "platform/engine/graphics/internal/graphics_components.h is internal to the platform; game code includes only the engine's public headers"
#endif
// Registration of the graphics components (cameras, mesh renderers, lights) with the scene loader.

#include "platform/engine/scene/registry.h"

namespace engine {

void RegisterGraphicsComponents(ComponentRegistry& registry);

}  // namespace engine
