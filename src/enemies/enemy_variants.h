// Enemies with a trick of their own.
#pragma once

#include "enemies/enemy.h"

namespace korvanth {

/// A boss with orbiting fireballs that flies into a rage for the last fifth of its hit points.
class Boss0 : public main::Enemy {
public:
    std::vector<Ref<Object>> fireballs;
    /// Radians per second, one for each fireball.
    std::vector<float> fireballSpeed{2.5f, -2.5f};
    float fireballDistance = 0.25f;

    void describe(Schema& schema) override;
    void start() override;
    void update() override;
    void renew(const Enemy& model) override;

private:
    void rage();

    float startTriggerLength_ = 0;
    float startChaseLength_ = 0;
};

/// A chest that opens while it chases. Its death counts as no kill and pays its experience at once.
class Enemy_Chest : public main::Enemy {
public:
    /// Closed and open.
    std::array<Sprite, 2> sprites;

    void describe(Schema& schema) override;
    void update() override;
    void Death(bool destroy) override;
};

namespace main {

/// Follows whichever enemy is the weakest, and heals it.
class SupporterEnemy : public Enemy {
public:
    float supportCd = 2;

    void describe(Schema& schema) override;
    void start() override;
    void lateUpdate() override;

    /// It may be the supporter itself; null when nobody is alive.
    Enemy* chooseSupportTarget();
    void Support(Enemy& target);

private:
    bool isLastAwaited() const;

    float lastSupportTime_ = 0;
};

/// Strips an enemy of its behaviour shortly after a patrol step. The object stays in the scene.
class HollisvaneEnemy : public Component {
public:
    Ref<Enemy> enemy;

    void describe(Schema& schema) override;
    void start() override;

    Routine destroyEnemyAfterDelay(float delay);
};

} // namespace main
} // namespace korvanth
