#include "enemies/enemy_roster.h"

#include "enemies/enemy.h"
#include "engine/scene/object.h"

namespace korvanth::main {

void EnemyRoster::add(Enemy& enemy) {
    std::erase(enemies_, nullptr);
    enemies_.emplace_back(&enemy);
}

Enemy* EnemyRoster::weakest() const {
    Enemy* weakest = nullptr;
    for (Enemy* enemy : enemies_) {
        // One that has not started yet has no hit points.
        if (!enemy || !enemy->isAlive || enemy->hitPoint() <= 0 || !enemy->object().isActiveInWorld())
            continue;
        if (!weakest || enemy->hitPoint() < weakest->hitPoint())
            weakest = enemy;
    }
    return weakest;
}

} // namespace korvanth::main
