// The two fighters of the tile game's duel.
#pragma once

#include "actors/fighter.h"

namespace korvanth {

class Sheep : public Fighter {
public:
    /// Unlike other fighters, a sheep that is given no sprite renderer stays without one.
    void start() override;

    /// Plays its own attack and hurts the other.
    void strike(Object& target, int amount);
};

class PlayerSheep : public Sheep {
public:
    /// It stays, to be revived.
    void Death(bool) override { Sheep::Death(false); }

    /// Alive and with all its hit points.
    void restore();
};

class EnemySheep : public Sheep {
public:
    /// From 1 up, the damage of every match in place of the one that follows from the board's size.
    int levelReceiveDamage = -1;
    /// If there are any, every board of the fight is a random one of these.
    std::vector<std::string> tilesConfigText;
    /// Of each of its strikes.
    int damage = 10;

    void describe(Schema& schema) override;
    void start() override;

    /// Sets `autoAttack` going, unless it still is.
    void keepAttacking();

private:
    /// Ends when it finds either sheep dead.
    Routine autoAttack();

    RoutineHandle attacking_;
};

} // namespace korvanth
