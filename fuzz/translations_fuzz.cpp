// libFuzzer harness: any bytes as a translation resource (content/Localization.json), parsed as
// the engine parses every data file and read into a translation table. A fault of the text or a
// translation error is the expected answer to bad data; anything else is a fault.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/core/internal/json_text.h"
#include "platform/localization/translations.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    localization::Translations::FromJson(engine::ParseJsonText(text), "fuzz.json");
  } catch (const engine::JsonTextError&) {
  } catch (const localization::TranslationError&) {
  }
  return 0;
}
