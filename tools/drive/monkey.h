// Plays at random, to find what no script thought of: keys, taps, drags and whatever buttons show.
#pragma once

namespace korvanth::drive {

class Play;

/// Fails on a logged error, and when the game stays frozen with no button to go on. Ends by printing the number of
/// objects and the peak memory, in which a leak would show.
void monkey(Play& play, double seconds);

} // namespace korvanth::drive
