#pragma once
// Registers every component type of every layer with the scene loader's registry.

namespace app {
void RegisterAllComponents();
}
