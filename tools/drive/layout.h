// Whether the screen as it is now holds at its size: texts inside their boxes, controls apart and on the picture.
#pragma once

#include <string>
#include <vector>

namespace korvanth::drive {

/// One line for each fault, naming the objects; empty if there is none.
std::vector<std::string> layoutFaults();

} // namespace korvanth::drive
