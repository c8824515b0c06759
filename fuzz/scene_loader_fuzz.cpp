// libFuzzer harness: any bytes as a scene file, parsed and built with every component type the
// game registers. A load error is the expected answer to bad data; anything else that escapes,
// and any crash, hang or sanitizer report, is a fault.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/components.h"
#include "platform/engine/core/errors.h"
#include "platform/engine/scene/internal/scene_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (app::RegisterAllComponents(), true);
  (void)registered;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    engine::BuildScene(engine::ParseSceneText(text, "fuzz.json"), "Fuzz", "fuzz.json");
  } catch (const engine::SceneLoadError&) {
  }
  return 0;
}
