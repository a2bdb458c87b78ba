// Draws the graphics of one canvas, as the groups, masks and controls above each of them make it look.
#pragma once

#include "engine/math/geometry.h"

namespace korvanth {

class Canvas;
class Painter;

void drawCanvas(const Canvas& canvas, Painter& painter, const Affine& worldToScreen);

} // namespace korvanth
