#include "platform/engine/ui/internal/pointer_router.h"

#include <cstdio>

#include "platform/engine/core/internal/engine.h"
#include "platform/engine/ui/drag_handler.h"

namespace engine {

namespace {

std::string At(Vec2 point) {
  char text[48];
  std::snprintf(text, sizeof text, "%g,%g", point.x, point.y);
  return text;
}

const InterfaceItem* ItemOf(const std::vector<InterfaceItem>& items, const SceneObject& object) {
  for (const InterfaceItem& item : items)
    if (item.object == &object) return &item;
  return nullptr;
}

void EndDrag(Component& component) {
  Engine::Current().Dispatch(component, "OnEndDrag",
                             [&] { dynamic_cast<DragHandler&>(component).OnEndDrag(); });
}

}  // namespace

void PointerRouter::Handle(Scene& scene, ScreenSize screen, const ScreenPointer& pointer) {
  auto captured = captures_.find(pointer.id);
  // A move or an up of a pointer that holds nothing touches nothing: no layout for it (a mouse
  // moving over the window sends many).
  if (pointer.phase != PointerPhase::Down && captured == captures_.end()) return;
  const std::vector<InterfaceItem> items = LayoutInterface(scene, screen);
  switch (pointer.phase) {
    case PointerPhase::Down:
      // A second down without an up between (an up lost outside the window) ends the first.
      if (captured != captures_.end()) Up(items, captured->second, pointer.point);
      Down(items, pointer);
      break;
    case PointerPhase::Move:
      Move(items, captured->second, pointer.point);
      break;
    case PointerPhase::Up:
      Up(items, captured->second, pointer.point);
      captures_.erase(pointer.id);
      break;
  }
}

void PointerRouter::Down(const std::vector<InterfaceItem>& items, const ScreenPointer& pointer) {
  Engine& engine = Engine::Current();
  const PointerTarget target = HitTest(items, pointer.point);
  if (!target) {
    engine.Trace("ui: pointer down at " + At(pointer.point) + " on nothing");
    return;
  }
  if (target.button) {
    captures_[pointer.id] = {Ref<Button>(target.button), {}};
    target.button->Touch(Button::Pointer::Down);
    return;
  }
  captures_[pointer.id] = {{}, Ref<Component>(target.dragComponent)};
  engine.Dispatch(*target.dragComponent, "OnDrag",
                  [&] { target.drag->OnDrag(target.item->rect, pointer.point); });
}

void PointerRouter::Move(const std::vector<InterfaceItem>& items, Capture& capture, Vec2 point) {
  if (!capture.drag) return;
  Component& component = *capture.drag.Peek();
  const InterfaceItem* item = ItemOf(items, component.object());
  if (!item || !component.enabled()) {
    // The control left the screen under the finger: it lets go.
    capture.drag = nullptr;
    EndDrag(component);
    return;
  }
  Engine::Current().Dispatch(component, "OnDrag", [&] {
    dynamic_cast<DragHandler&>(component).OnDrag(item->rect, point);
  });
}

void PointerRouter::Up(const std::vector<InterfaceItem>& items, Capture& capture, Vec2 point) {
  if (capture.drag) EndDrag(*capture.drag.Peek());
  if (!capture.button) return;
  Button& button = *capture.button.Peek();
  // The release goes to the button the pointer went down on, wherever the pointer is now;
  // the click only when it comes up over that same button.
  if (!button.Touch(Button::Pointer::Up)) return;
  if (capture.button && HitTest(items, point).button == &button)
    button.Touch(Button::Pointer::ClickAfterUp);
}

}  // namespace engine
