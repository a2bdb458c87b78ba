/*
 * Works out what the groups and masks in an object's chain of parents do to it. Each call climbs
 * the chain anew and keeps no result, so a changed group or mask counts from the next call on.
 */
#include "engine/widgets/canvas_group.h"

#include "engine/scene/schema.h"
#include "engine/scene/screen.h"

#include <algorithm>

namespace korvanth {

float CanvasGroup::alphaOn(const Object& object) {
    const CanvasGroup* group = object.component<CanvasGroup>();
    // Clamped for each group, so that an alpha of 3 cannot undo the 0.5 of a group above.
    return group && group->enabled() ? clamp01(group->alpha) : 1;
}

float CanvasGroup::alphaDownTo(const Object& object) {
    return alphaOn(object) * (object.parent() ? alphaDownTo(*object.parent()) : 1);
}

bool CanvasGroup::allAllow(const Object& object, bool CanvasGroup::*flag) {
    const CanvasGroup* group = object.component<CanvasGroup>();
    if (group && group->enabled() && !(group->*flag))
        return false;
    return !object.parent() || allAllow(*object.parent(), flag);
}

void CanvasGroup::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, alpha, interactable, blocksRaycasts);
}

Bounds Mask::windowFor(const Object& object) {
    return openingWithin(object, {{}, Screen::extent()});
}

Bounds Mask::openingWithin(const Object& object, Bounds window) {
    // Begins at the parent: a mask leaves its own object whole, just as in drawing.
    for (const Object* above = object.parent(); above; above = above->parent()) {
        const Mask* mask = above->component<Mask>();
        if (!mask || !mask->isRunning())
            continue;
        const Bounds opening = mask->rect().screenBounds();
        // Keeps the overlap of both. Openings that don't meet leave min beyond max: 0 to 100 with
        // 150 to 200 gives 150 to 100.
        window = {{std::max(window.min.x, opening.min.x), std::max(window.min.y, opening.min.y)},
                  {std::min(window.max.x, opening.max.x), std::min(window.max.y, opening.max.y)}};
    }
    return window;
}

} // namespace korvanth
