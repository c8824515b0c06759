/*
 * Lets scene data name LocalizedText as a component type and set its key.
 */
#include "platform/localization/localization_components.h"

#include "platform/localization/localized_text.h"

namespace localization {

void RegisterLocalizationComponents(engine::ComponentRegistry& registry) {
  registry.Register<LocalizedText>("LocalizedText").Field("key", &LocalizedText::key);
}

}  // namespace localization
