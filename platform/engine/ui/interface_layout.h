#pragma once
// Where each interface object lies on a screen of a given size: one pure computation that the
// renderer draws from and the pointer hit test reads, so what is hit is what is drawn.

#include <vector>

#include "platform/engine/core/math.h"

namespace engine {

class Button;
class Canvas;
class Component;
class DragHandler;
class Layout;
class Scene;
class SceneObject;

/// A screen in pixels. Headless runs use 1280x720 unless told otherwise (--size).
struct ScreenSize {
  int width = 1280;
  int height = 720;
  friend bool operator==(ScreenSize, ScreenSize) = default;
};

/// A rectangle in screen pixels from the top-left corner, y down.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;

  /// Left and top edges are inside, right and bottom ones outside, so side-by-side rectangles
  /// never share a point.
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  friend bool operator==(ScreenRect, ScreenRect) = default;
};

struct InterfaceItem {
  SceneObject* object = nullptr;
  ScreenRect rect;
  /// Screen pixels per reference pixel of the object's canvas (a text's font size scales by it).
  float scale = 1;
};

/// Screen pixels per reference pixel for a canvas on `screen`.
float CanvasScaleOn(const Canvas& canvas, ScreenSize screen);

/// The rectangle of an object in its parent's, at a canvas's scale; no layout fills the parent.
ScreenRect PlaceInParent(const Layout* layout, const ScreenRect& parent, float scale);

/// Every interface object active in the hierarchy, in draw order: scene-data order, so a later
/// object is drawn over an earlier one and children over their parent. An object whose Canvas
/// is enabled, and that is not itself below a canvas, covers the screen; the objects below it
/// are placed by their Layout.
std::vector<InterfaceItem> LayoutInterface(const Scene& scene, ScreenSize screen);

/// What a pointer going down at a point takes: the topmost item that has a button accepting
/// presses or an enabled drag handler (the first of its components that is either). Items with
/// neither, and buttons that do not accept presses, let the pointer through to what lies below.
struct PointerTarget {
  const InterfaceItem* item = nullptr;
  Button* button = nullptr;
  DragHandler* drag = nullptr;
  Component* dragComponent = nullptr;
  explicit operator bool() const { return item != nullptr; }
};
PointerTarget HitTest(const std::vector<InterfaceItem>& items, Vec2 point);

}  // namespace engine
