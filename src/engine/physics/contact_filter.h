// Says which colliders a query may find.
#pragma once

#include "engine/scene/layers.h"

namespace korvanth {

class Schema;

/// A new filter lets everything through. In a scene file: `{layers: [Player, Enemy], includeTriggers: false}`.
struct ContactFilter {
    LayerMask layers;
    bool includeTriggers = true;

    void describe(Schema& schema);
};

} // namespace korvanth
