#pragma once
// Registers the game's component types, their editor-set fields and bindable methods.

#include "platform/engine/scene/registry.h"

namespace game {
void RegisterGameComponents(engine::ComponentRegistry& registry);
}
