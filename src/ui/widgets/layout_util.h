// Placing interface objects by code.
#pragma once

#include <vector>

namespace korvanth {

class Object;

namespace LayoutUtil {

/// Row by row from the top left, in cells of the first item's size. Centring along y leaves the padding out of account.
/// A null item leaves its cell empty.
void gridLayout(const std::vector<Object*>& items, int rows, int cols, float padding, bool xCentering, bool yCentering);

} // namespace LayoutUtil
} // namespace korvanth
