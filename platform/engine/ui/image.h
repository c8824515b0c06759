#pragma once
// An interface image: shows one sprite.

#include "platform/engine/core/component.h"
#include "platform/engine/scene/asset.h"

namespace engine {

class Image : public Component {
 public:
  Ref<Sprite> sprite;
};

}  // namespace engine
