// The pool of enemy bullets. A bullet that has landed rests here until a salvo of its template wants one again, which
// spares making and destroying thousands of them; the player's graze reads the flying ones, nearest first. The level's
// hub keeps one for the run.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvanth {

class Object;

class EnemyBulletPool {
public:
    /// Every bullet that `createBullet` has made, once each, also while it rests in the pool.
    std::vector<Ref<Object>> allEnemyBullets;
    /// The flying ones, nearest first, as of the last `sortEnemyBullets`.
    std::vector<Ref<Object>> sortedAllEnemyBullets;

    /// A resting bullet of that template, made whole again, or else a new copy.
    Object& createBullet(const Object& bulletTemplate);
    /// A bullet that the pool did not make is destroyed.
    void releaseBulletToPool(Object& bullet);
    /// Does the work five times a second at most.
    void sortEnemyBullets(Vec3 position);

private:
    struct PooledBullet {
        Ref<Object> object;
        std::vector<Ref<Object>>* stack = nullptr;
        bool resting = false;
    };

    void forgetDestroyedBullets();

    /// The resting bullets by the name of their template, and what is known of each bullet by its object's id.
    std::map<std::string, std::vector<Ref<Object>>> bulletPool_;
    std::unordered_map<int, PooledBullet> pooledBullets_;
    float lastBulletsSortTime_ = 0;
    /// The length of `allEnemyBullets` when it was last cleared of destroyed bullets.
    std::size_t bulletsAtLastSweep_ = 0;
};

} // namespace korvanth
