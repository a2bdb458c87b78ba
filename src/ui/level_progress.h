// How far the run's experience has come within the present level, as the HUD and the status menu show it.
#pragma once

#include "gameflow/game_manager.h"

namespace korvanth {

struct LevelProgress {
    explicit LevelProgress(const GameManager& game)
        : level(game.GetCurrentLevel()), isLast(level >= game.xpTable.size()),
          gained(game.experience - game.GetXPToLevel(level - 1)),
          needed(game.GetXPToLevel(level) - game.GetXPToLevel(level - 1)) {}

    float ratio() const { return isLast || needed <= 0 ? 1 : static_cast<float>(gained) / static_cast<float>(needed); }

    int level;
    bool isLast;
    int gained;
    int needed;
};

} // namespace korvanth
