// Builds all content without playing it, so that a fault in a scene shows before a player reaches it.
#pragma once

#include <string>

namespace korvanth::drive {

/// Prints every fault, then what no edition reaches of the game's components, templates, script commands and setting
/// values. Returns whether there was no fault and, for the whole game, nothing unreached.
bool checkContent(const std::string& contentFolder, bool isWholeGame);

} // namespace korvanth::drive
