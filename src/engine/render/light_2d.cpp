/*
 * Adds a light's own settings to the schema after those of its base component.
 */
#include "engine/render/light_2d.h"

#include "engine/scene/schema.h"

namespace korvanth {

void Light2D::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, kind, color, intensity, innerRadius, outerRadius);
}

} // namespace korvanth
