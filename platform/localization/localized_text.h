#pragma once
// Sets the Text on its own object from a text key, in the current language, and again at every
// change of language, in the same frame. Without a Text beside it, its creation stops with a
// null-reference error in the log.

#include <string>

#include "platform/engine/core/component.h"
#include "platform/engine/ui/text.h"

namespace localization {

class LocalizedText : public engine::Component {
 public:
  /// The row of the translation resource ("menu.play").
  std::string key;

  /// Shows the key's text in the current language.
  void Refresh();

 protected:
  /// Loads the package's resource (a no-op once loaded), shows the text and follows the
  /// language from then on.
  void OnCreate() override;

 private:
  engine::Ref<engine::Text> text_;
};

}  // namespace localization
