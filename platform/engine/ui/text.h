#pragma once
// An interface text label.

#include <string>

#include "platform/engine/core/component.h"

namespace engine {

class Text : public Component {
 public:
  std::string text;
};

}  // namespace engine
