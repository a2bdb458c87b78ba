/*
 * Names the filter's layers and its choice about triggers to the schema.
 */
#include "engine/physics/contact_filter.h"

#include "engine/scene/schema.h"

namespace korvanth {

void ContactFilter::describe(Schema& schema) {
    KORVANTH_SETTINGS(schema, layers, includeTriggers);
}

} // namespace korvanth
