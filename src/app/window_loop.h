// Plays an edition in a window, with sound, on the real clock.
#pragma once

namespace korvanth {

struct Options;

/// Returns when the player closes the window or the game quits. Throws if the game cannot start or be drawn.
void playInWindow(const Options& options);

} // namespace korvanth
