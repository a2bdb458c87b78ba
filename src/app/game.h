// One run of an edition: its content, and a world with the first scene open. The window and the driver each hold one.
#pragma once

#include "app/options.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"

namespace korvanth {

class Game {
public:
    /// Throws for an unknown edition or scene, and for broken content.
    explicit Game(const Options& options);

    const Edition& edition() const { return content_.edition(); }
    World& world() { return world_; }

private:
    Content content_;
    World world_;
};

} // namespace korvanth
