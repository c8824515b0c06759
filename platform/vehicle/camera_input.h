#pragma once
// What the player's devices give the follow camera outside the scene's own interface: the
// camera-change key and a drag over the screen. The play window and the runner's `camera`
// command call these between frames, on the main loop; they act on the first active follow
// camera (none in the menu, where they do nothing).

namespace vehicle {

/// A view change, as the camera button gives one; the camera moves in the next late pass.
/// False when no follow camera is active, or no engine runs.
bool RequestCameraChange();

/// A drag over the screen by fractions of its width and height (right and up positive): in
/// the chase view it orbits the camera round the car. False when no follow camera is active.
bool DragCamera(float dx, float dy);

}  // namespace vehicle
