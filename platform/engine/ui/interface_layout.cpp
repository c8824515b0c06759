/*
 * Turns the active part of a scene into a flat list of screen rectangles and finds what lies under
 * a point. LayoutInterface walks the roots to the outermost enabled canvases, and each canvas
 * fixes one scale for all that lies below it. Parents enter the list before their children, and
 * HitTest relies on that order by reading it backwards.
 */
#include "platform/engine/ui/interface_layout.h"

#include <algorithm>

#include "platform/engine/scene/scene.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/drag_handler.h"
#include "platform/engine/ui/layout.h"

namespace engine {

namespace {

void PlaceChildren(const SceneObject& parent, const ScreenRect& rect, float scale,
                   std::vector<InterfaceItem>& out) {
  for (const auto& child : parent.children()) {
    if (!child->activeSelf()) continue;
    const ScreenRect childRect = PlaceInParent(child->GetComponent<Layout>(), rect, scale);
    out.push_back({child.get(), childRect, scale});
    PlaceChildren(*child, childRect, scale, out);
  }
}

// Checking the own flag is enough, since the walk starts at the roots and never goes below an
// inactive object. A disabled canvas is passed through in search of one further down.
void FindCanvases(const SceneObject& object, ScreenSize screen, std::vector<InterfaceItem>& out) {
  if (!object.activeSelf()) return;
  const Canvas* canvas = object.GetComponent<Canvas>();
  if (canvas && canvas->enabled()) {
    const float scale = CanvasScaleOn(*canvas, screen);
    const ScreenRect whole{0, 0, static_cast<float>(screen.width),
                           static_cast<float>(screen.height)};
    out.push_back({const_cast<SceneObject*>(&object), whole, scale});
    PlaceChildren(object, whole, scale, out);
    // Stops here, so a canvas nested below this one is placed like any other child and brings no
    // scale of its own.
    return;
  }
  for (const auto& child : object.children()) FindCanvases(*child, screen, out);
}

}  // namespace

// With a 1280x720 reference on a 1600x720 screen, the width gives 1.25 and the height 1; Fit takes
// 1.
float CanvasScaleOn(const Canvas& canvas, ScreenSize screen) {
  const float byWidth = screen.width / canvas.referenceResolution.x;
  const float byHeight = screen.height / canvas.referenceResolution.y;
  switch (canvas.scaleMode) {
    case CanvasScale::Width:
      return byWidth;
    case CanvasScale::Height:
      return byHeight;
    case CanvasScale::Fit:
      break;
  }
  return std::min(byWidth, byHeight);
}

// Anchors are fractions of the parent and are not scaled, while size and offset are. In a 1000x500
// parent at scale 2, with both anchors and the pivot at 0.5, size 200x100 and offset (0, 20), the
// pivot lands at (500, 290) and the rectangle is 400x200 from (300, 190).
ScreenRect PlaceInParent(const Layout* layout, const ScreenRect& parent, float scale) {
  if (!layout) return parent;
  const Vec2 anchorMin{parent.x + layout->anchorMin.x * parent.width,
                       parent.y + layout->anchorMin.y * parent.height};
  const Vec2 anchorMax{parent.x + layout->anchorMax.x * parent.width,
                       parent.y + layout->anchorMax.y * parent.height};
  const Vec2 size = anchorMax - anchorMin + layout->size * scale;
  const Vec2 pivotAt{anchorMin.x + layout->pivot.x * (anchorMax.x - anchorMin.x),
                     anchorMin.y + layout->pivot.y * (anchorMax.y - anchorMin.y)};
  const Vec2 pivot = pivotAt + layout->offset * scale;
  return {pivot.x - layout->pivot.x * size.x, pivot.y - layout->pivot.y * size.y, size.x, size.y};
}

std::vector<InterfaceItem> LayoutInterface(const Scene& scene, ScreenSize screen) {
  std::vector<InterfaceItem> items;
  for (const auto& root : scene.roots()) FindCanvases(*root, screen, items);
  return items;
}

// The result points into `items`, so the list must outlive it unchanged.
PointerTarget HitTest(const std::vector<InterfaceItem>& items, Vec2 point) {
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->rect.Contains(point)) continue;
    for (const auto& c : it->object->components()) {
      if (auto* button = dynamic_cast<Button*>(c.get()); button && button->interactable)
        return {&*it, button, nullptr, nullptr};
      if (auto* drag = dynamic_cast<DragHandler*>(c.get()); drag && c->enabled())
        return {&*it, nullptr, drag, c.get()};
    }
  }
  return {};
}

}  // namespace engine
