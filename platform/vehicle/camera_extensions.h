#pragma once
// What code outside the vehicle package adds to its follow camera: views in the camera's cycle,
// mounts the camera looks up on its car, and switches set in scene data. Registered once at
// start-up, before any scene loads (main loop only); every follow camera created afterwards
// takes them.
//
// The package's cycle is chase, hood, wheel, fixed, cinematic, top (positions 0 to 5). An added
// view is inserted at its cycle position, moving the entries from there on one place later; the
// chase view stays at position 0 and has no condition, so a view change always ends.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/scene/registry.h"

namespace vehicle {

class FollowCamera;

struct AddedCameraView {
  /// The view's value in the camera's view numbering; the package's own views hold 0 to 5.
  int value = 0;
  /// The name the dump and the trace show ("CAM1").
  std::string name;
  /// Where the view enters the cycle: 1 .. the cycle's length before it is added.
  int cyclePosition = 0;
  /// Whether a view change may enter the view now.
  std::function<bool(const FollowCamera&)> condition;
  /// The view's own entry steps; the camera has run its common ones first.
  std::function<void(FollowCamera&)> enter;
  /// Runs in every late pass while the view is current; may be empty.
  std::function<void(FollowCamera&)> everyFrame;
};

struct AddedCameraMount {
  /// The name the camera keeps the mount under, and that the dump shows ("Cam1").
  std::string name;
  /// Whether a component is such a mount. At each lookup the mount is the first matching
  /// component on the car's object or below it, depth first, on objects active in the hierarchy.
  std::function<bool(const engine::Component&)> matches;
};

/// One entry of the camera's cycle.
struct CameraCycleEntry {
  int view = 0;
  /// Null for the package's own views.
  const AddedCameraView* added = nullptr;
};

class CameraExtensions {
 public:
  static CameraExtensions& Global();

  /// Adds a view. Adding a view value again replaces the earlier one (layers may register more
  /// than once). Throws std::invalid_argument for a package view's value or a cycle position
  /// outside 1 .. the cycle's length.
  void AddView(AddedCameraView view);
  /// Adds a mount; a name added again replaces the earlier one.
  void AddMount(AddedCameraMount mount);
  /// Adds a boolean setting of the camera under `name`, `initial` when a camera is created, and
  /// registers it as an editor-set field of the FollowCamera type in `registry`.
  void AddSwitch(engine::ComponentRegistry& registry, const std::string& name, bool initial);

  const std::vector<CameraCycleEntry>& cycle() const { return cycle_; }
  const std::vector<AddedCameraMount>& mounts() const { return mounts_; }
  const std::vector<std::pair<std::string, bool>>& switches() const { return switches_; }
  /// The added view of that value, or nullptr.
  const AddedCameraView* FindView(int value) const;

  /// Back to the package's own six views and no mounts; for tests. Switches stay, as their
  /// fields stay registered.
  void Reset();

 private:
  CameraExtensions();
  void RebuildCycle();

  /// In the order added. The cycle points into it; AddView rebuilds the cycle after each change.
  std::vector<AddedCameraView> views_;
  std::vector<AddedCameraMount> mounts_;
  std::vector<std::pair<std::string, bool>> switches_;
  std::vector<CameraCycleEntry> cycle_;
};

}  // namespace vehicle
