/*
 * Places and colours things for one frame. Both toScreen and shows go through drawnToWorld, so the
 * test for being in view uses the very place, draw offset included, where the thing is drawn.
 */
#include "engine/render/drawable.h"

#include "engine/render/effects/light_map.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace korvanth {
namespace {

Affine drawnToWorld(const Object& object) {
    Affine toWorld = object.localToWorld();
    toWorld.origin += object.drawOffset();
    return toWorld;
}

} // namespace

Affine View::toScreen(const Object& object) const {
    return worldToScreen * drawnToWorld(object);
}

bool View::shows(const Object& object, const Bounds& area) const {
    return visible.overlaps(drawnToWorld(object).bounds(area));
}

Paint View::paint(Color color, Material material, Vec2 screenPoint) const {
    if (material == Material::Additive)
        return {color, BlendMode::Additive};
    // The light is read at this single point; without a light map the colour passes unchanged.
    return {lights && material == Material::Normal ? color * lights->at(screenPoint) : color};
}

void Drawable::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, sortingLayer, sortingOrder, material);
}

} // namespace korvanth
