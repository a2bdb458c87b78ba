// The one list of the folders whose components the program knows.
#pragma once

namespace korvanth {

class Registry;

void registerAllComponents(Registry& registry);
/// A registry that holds them all, made on first use.
const Registry& allComponents();

} // namespace korvanth
