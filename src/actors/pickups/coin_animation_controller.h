// Lets a coin roll a little way from where it was dropped, and plays its animation when it is collected.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <optional>

namespace korvanth {

class CoinAnimationController : public Component {
public:
    bool offsetOnSpawn = true;
    float minSpawnOffsetDistance = 0.5f;
    float maxSpawnOffsetDistance = 1;
    /// Units per second.
    float offsetSpeed = 1;
    /// Dropped on arrival, so that the roll never fights the flight to the player.
    std::optional<Vec2> targetPosition;

    void describe(Schema& schema) override;
    void start() override { PlaySpawnAnimation(); }
    void update() override;

    void PlaySpawnAnimation();
    void PlayCollectedAnimation();
};

} // namespace korvanth
