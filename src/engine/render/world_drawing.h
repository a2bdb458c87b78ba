// Draws a frame of the current world. Drawing changes nothing in the world, so a run may skip it.
#pragma once

namespace korvanth {

class Display;

/// Draws what the main camera sees, its lights and volumes, and then the overlays.
/// The caller presents the display or saves its picture.
void drawWorld(Display& display);

} // namespace korvanth
