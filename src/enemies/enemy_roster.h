// Every enemy of the world, oldest first, for those who would otherwise search all objects in each frame.
#pragma once

#include "engine/scene/world.h"

namespace korvanth::main {

class Enemy;

class EnemyRoster : public Service {
public:
    static EnemyRoster& get() { return World::current().service<EnemyRoster>(); }

    void add(Enemy& enemy);
    /// The living, active enemy with the fewest hit points, the oldest among equals; or null.
    Enemy* weakest() const;

private:
    static bool isLiving(const Enemy* enemy);

    std::vector<Ref<Enemy>> enemies_;
};

} // namespace korvanth::main
