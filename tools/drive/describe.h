// A reference for designers: what a component offers to scene files, read from its schema.
#pragma once

#include <string>

namespace korvanth::drive {

/// The component's settings with their types, defaults and comments, then its operations. Throws `Failure` for a name
/// that no component has, with the nearest one and all the choices.
std::string describeComponent(const std::string& name);

} // namespace korvanth::drive
