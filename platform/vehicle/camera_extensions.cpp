/*
 * Holds the added views, mounts and switches in one shared object and derives the camera's cycle
 * from the package's views plus the added ones. Cycle entries point into the view list, so every
 * change to that list must be followed by a rebuild. AddView checks its input before changing
 * anything, so a rejected view leaves the lists as they were.
 */
#include "platform/vehicle/camera_extensions.h"

#include <algorithm>
#include <stdexcept>

#include "platform/vehicle/follow_camera.h"

namespace vehicle {

namespace {

/// The package's own cycle, by position.
constexpr CameraView kPackageCycle[] = {CameraView::Chase, CameraView::Hood,      CameraView::Wheel,
                                        CameraView::Fixed, CameraView::Cinematic, CameraView::Top};
constexpr int kPackageViews = 6;

}  // namespace

CameraExtensions& CameraExtensions::Global() {
  static CameraExtensions extensions;
  return extensions;
}

CameraExtensions::CameraExtensions() {
  RebuildCycle();
}

void CameraExtensions::AddView(AddedCameraView view) {
  if (view.value >= 0 && view.value < kPackageViews)
    throw std::invalid_argument("camera view " + std::to_string(view.value) +
                                " is one of the package's own views (0 to 5)");
  auto same = std::find_if(views_.begin(), views_.end(),
                           [&](const AddedCameraView& v) { return v.value == view.value; });
  // A view being replaced does not count towards the length. With one added view the cycle has 7
  // entries: replacing that view allows positions 1 to 6, a new view 1 to 7, where 7 appends.
  const int length = static_cast<int>(cycle_.size()) - (same != views_.end() ? 1 : 0);
  if (view.cyclePosition < 1 || view.cyclePosition > length)
    throw std::invalid_argument("camera view " + view.name + ": cycle position " +
                                std::to_string(view.cyclePosition) + " is outside 1.." +
                                std::to_string(length));
  if (same != views_.end())
    *same = std::move(view);
  else
    views_.push_back(std::move(view));
  RebuildCycle();
}

void CameraExtensions::AddMount(AddedCameraMount mount) {
  auto same = std::find_if(mounts_.begin(), mounts_.end(),
                           [&](const AddedCameraMount& m) { return m.name == mount.name; });
  if (same != mounts_.end())
    *same = std::move(mount);
  else
    mounts_.push_back(std::move(mount));
}

void CameraExtensions::AddSwitch(engine::ComponentRegistry& registry, const std::string& name,
                                 bool initial) {
  auto same = std::find_if(switches_.begin(), switches_.end(),
                           [&](const auto& s) { return s.first == name; });
  if (same != switches_.end()) {
    same->second = initial;
    return;  // its field is registered already
  }
  switches_.emplace_back(name, initial);
  // The accessor keeps its own copy of the name, as it runs after this call has returned.
  registry.Register<FollowCamera>("FollowCamera")
      .FieldAt<bool>(
          name, [name](auto& camera) -> auto& { return camera.Switch(name); });
}

// The pointer holds only until the next AddView or Reset.
const AddedCameraView* CameraExtensions::FindView(int value) const {
  for (const AddedCameraView& v : views_)
    if (v.value == value) return &v;
  return nullptr;
}

void CameraExtensions::Reset() {
  views_.clear();
  mounts_.clear();
  RebuildCycle();
}

// Views go in by order of adding, so of two views at position 1 the later one comes first: chase,
// second, first, hood.
void CameraExtensions::RebuildCycle() {
  cycle_.clear();
  for (CameraView v : kPackageCycle) cycle_.push_back({static_cast<int>(v), nullptr});
  // Positions were checked as each view came; a view replaced later may have moved, so a
  // position beyond the end appends.
  for (const AddedCameraView& v : views_)
    cycle_.insert(cycle_.begin() + std::min<size_t>(v.cyclePosition, cycle_.size()), {v.value, &v});
}

}  // namespace vehicle
