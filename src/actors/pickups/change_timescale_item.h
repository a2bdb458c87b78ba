// A pickup that slows the game for three real seconds: a boon that spares the player, or a trap that slows it further.
#pragma once

#include "actors/collectable.h"
#include "actors/timescale_items.h"

namespace korvanth {

class ChangeTimescaleItem : public Collectable {
public:
    using TargetType = TimescaleItems::TargetType;

    /// The time scale while it lasts.
    float changeSpeedRatio = 1;
    TargetType targetType = TargetType::Enemy;
    std::string itemTag{TimescaleItems::trapTag};

    void describe(Schema& schema) override;
    void use() override;
};

} // namespace korvanth
