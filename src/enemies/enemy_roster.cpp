/*
 * Lists enemies in order of arrival and finds the weakest by a scan that judges life anew at each
 * query, so the dead may stay listed until their objects are gone.
 */
#include "enemies/enemy_roster.h"

#include "enemies/enemy.h"
#include "engine/scene/object.h"

namespace korvanth::main {

void EnemyRoster::add(Enemy& enemy) {
    std::erase(enemies_, nullptr);
    enemies_.emplace_back(&enemy);
}

bool EnemyRoster::isLiving(const Enemy* enemy) {
    // One that has not started yet has no hit points.
    return enemy && enemy->isAlive && enemy->hitPoint() > 0 && enemy->object().isActiveInWorld();
}

Enemy* EnemyRoster::weakest() const {
    Enemy* weakest = nullptr;
    for (Enemy* enemy : enemies_)
        if (isLiving(enemy) && (!weakest || enemy->hitPoint() < weakest->hitPoint()))
            weakest = enemy;
    return weakest;
}

} // namespace korvanth::main
