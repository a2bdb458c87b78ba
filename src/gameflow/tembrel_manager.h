// Turns a level of the wooden-fish edition into the tapping mode or into a fight, and saves the run as it goes.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

namespace main {
class EnemySpawner;
}

class TembrelManager : public Component {
public:
    /// In `Normal`, every tap strikes the wooden fish.
    enum class GameMode { Normal, Fight };

    static inline Ref<TembrelManager> Instance;

    /// The level manager's game mode, "normal" or "fight", replaces it.
    GameMode mode = GameMode::Normal;
    Ref<main::EnemySpawner> enemySpawner;
    Ref<Object> tembrel;
    /// It takes the damage of the taps.
    Ref<Object> enemy;
    /// A press is in progress.
    bool started = false;

    void describe(Schema& schema) override;
    void onCreate() override;
    void start() override;
    void update() override;

private:
    void arrangeScene();
    void strike();
    Routine autosave();
};

} // namespace korvanth
