/*
 * Hit-tests a graphic in its rectangle's own space, so that rotation and scale are accounted for.
 */
#include "engine/widgets/graphic.h"

#include "engine/scene/schema.h"

namespace korvanth {

void Graphic::describe(Schema& schema) {
    Widget::describe(schema);
    KORVANTH_SETTINGS(schema, color, raycastTarget);
}

bool Graphic::containsScreenPoint(Vec2 screenPoint) const {
    const Affine toScreen = rect().localToScreen();
    // The determinant comes first, because a transform flattened to nothing has no inverse.
    return toScreen.determinant() != 0 && rect().localBounds().contains(toScreen.inverse().point(screenPoint));
}

} // namespace korvanth
