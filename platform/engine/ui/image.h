#pragma once
// An interface image: shows one sprite, stretched over its object's rectangle.

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/scene/asset.h"

namespace engine {

class Image : public Component {
 public:
  Ref<Sprite> sprite;
  /// Multiplies the sprite's pixels (white shows it as it is; alpha fades it). Without a
  /// sprite the image is a plain rectangle of this colour.
  Color color{1, 1, 1, 1};
};

}  // namespace engine
