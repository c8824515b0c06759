#pragma once
#ifndef FINISHLINE_ENGINE_INTERNAL
#error \
    "platform/engine/ui/internal/pointer_router.h is internal to the platform; game code includes only the engine's public headers"
#endif
// Pointers at screen points (a mouse, each finger) turned into the interface's events: a down
// on a button presses it, the up releases it and, over the same button, clicks it; a down on a
// drag handler drags it until the up. Each pointer keeps what it went down on.

#include <map>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/interface_layout.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct ScreenPointer {
  PointerPhase phase = PointerPhase::Down;
  /// Screen pixels from the top-left corner.
  Vec2 point;
  /// Which pointer: 0 for the mouse, a finger's own number for touch.
  int id = 0;
};

class PointerRouter {
 public:
  /// Runs one pointer event against the interface of `scene` as laid out on `screen` now.
  void Handle(Scene& scene, ScreenSize screen, const ScreenPointer& pointer);

 private:
  /// What a pointer went down on; empty references once it is gone.
  struct Capture {
    Ref<Button> button;
    Ref<Component> drag;
  };
  void Down(const std::vector<InterfaceItem>& items, const ScreenPointer& pointer);
  void Move(const std::vector<InterfaceItem>& items, Capture& capture, Vec2 point);
  void Up(const std::vector<InterfaceItem>& items, Capture& capture, Vec2 point);

  std::map<int, Capture> captures_;
};

}  // namespace engine
