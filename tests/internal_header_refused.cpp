// Built only by the test GameCodeCannotIncludeEngineInternals, which expects it not to compile:
// it stands for a game source reaching past the engine's public headers.
#include "platform/engine/core/internal/engine.h"
