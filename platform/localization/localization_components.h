#pragma once
// Registration of the localization package's component type with the scene loader.

#include "platform/engine/scene/registry.h"

namespace localization {

/// Registers LocalizedText (field `key`).
void RegisterLocalizationComponents(engine::ComponentRegistry& registry);

}  // namespace localization
