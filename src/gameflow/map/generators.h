// Components that build parts of a level while it plays.
#pragma once

#include "gameflow/map/dressed_map.h"

namespace korvanth::main {

/// Lets props fade in at random places, batch after batch.
class MapItemsGenerator : public Component, public PropScatter {
public:
    static inline Ref<MapItemsGenerator> Instance;

    std::vector<Ref<Object>> buildingItems;
    /// The number of batches, and the seconds after each.
    float generationTimes = 1;
    float timeSpacingBetweenGenerationMax = 0;

    void describe(Schema& schema) override;
    void onCreate() override;
    void start() override { startRoutine(generate()); }

private:
    Routine generate();
    void fadeIn(const Object& prop, Vec3 position);
};

/// Builds the column of platforms that the player falls down, and has the spawner put enemies on them.
class ObstacleGenerator : public Component {
public:
    /// The template of a platform.
    Ref<Object> block;

    void describe(Schema& schema) override;
    void start() override;
};

} // namespace korvanth::main
