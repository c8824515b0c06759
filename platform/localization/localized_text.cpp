/*
 * On creation, finds the Text beside it, loads the translations, shows its key's text and then
 * joins the followers that SetLanguage refreshes.
 */
#include "platform/localization/localized_text.h"

#include "platform/engine/scene/scene_object.h"
#include "platform/localization/localization.h"

namespace localization {

void LocalizedText::OnCreate() {
  text_ = GetComponent<engine::Text>();
  if (!text_) engine::ThrowNullReference("LocalizedText needs a Text on its object");
  Localization& package = Localization::Get();
  package.Load(kDefaultResource);
  // Needs the load above: with no resource loaded, the bare key would show.
  Refresh();
  package.Follow(*this);
}

void LocalizedText::Refresh() {
  if (text_) text_->text = Localization::Get().Text(key);
}

}  // namespace localization
