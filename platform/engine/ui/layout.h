#pragma once
// Where an interface object sits in its parent's rectangle. Screen and interface coordinates
// run from the top-left corner: x to the right, y down. An interface object without a Layout
// fills its parent.

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"

namespace engine {

class Layout : public Component {
 public:
  /// The corners of the anchor box, as fractions of the parent's rectangle: (0, 0) its top-left,
  /// (1, 1) its bottom-right. Equal corners anchor to a point; the default spans the parent.
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  /// The point of the object's own rectangle that `offset` places, as fractions of it
  /// (0.5, 0.5: its centre).
  Vec2 pivot{0.5f, 0.5f};
  /// Reference pixels added to the anchor box's size: the object's size when both anchor
  /// corners are one point, a margin (negative: inset) when they span.
  Vec2 size{0, 0};
  /// Reference pixels from the pivot's place in the anchor box to the pivot.
  Vec2 offset{0, 0};
};

}  // namespace engine
