// Builds all content without playing it, so that a fault in a scene shows before a player reaches it.
#pragma once

#include <string>

namespace korvanth::drive {

/// Prints every fault, then the components that no content uses. Returns whether there was no fault.
bool checkContent(const std::string& contentFolder);

} // namespace korvanth::drive
