/*
 * Recycles bullets through one stack for each template name. Creating pops a resting bullet and
 * wakes it, or copies the template if none is left; releasing pushes the bullet back and
 * deactivates it. An index by object id links a bullet to its stack and records whether it rests,
 * so that it cannot lie there twice. Destroyed bullets turn into null references, which are swept
 * out before sorting and when the list has grown enough.
 */
#include "weapons/enemy_bullet_pool.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "weapons/flaming_sword.h"

#include <algorithm>

namespace korvanth {
namespace {

constexpr float sortInterval = 0.2f;

void enable(Component* component) {
    if (component)
        component->setEnabled(true);
}

/// Undoes what the end of its last flight switched off.
void wake(Object& bullet) {
    bullet.setActive(true);
    SpriteRenderer* ownRenderer = bullet.component<SpriteRenderer>();
    enable(ownRenderer);
    enable(bullet.component<Collider>());

    FlamingSword* projectile = bullet.component<FlamingSword>();
    if (!projectile)
        return;
    // Without a renderer on the bullet's own object, the picture is the one that the projectile
    // refers to.
    if (!ownRenderer)
        enable(projectile->spriteRenderer);
    std::ranges::for_each(projectile->spriteRenderers, enable);
    std::ranges::for_each(projectile->headSpriteRenderers, enable);
    projectile->isPoolObject = true;
    if (projectile->bulletParticle)
        projectile->bulletParticle->setActive(true);
}

} // namespace

Object& EnemyBulletPool::createBullet(const Object& bulletTemplate) {
    // The index keeps a pointer to this stack. That works because a `std::map` does not move its
    // elements when others are added.
    std::vector<Ref<Object>>& stack = bulletPool_[bulletTemplate.name()];
    while (!stack.empty()) {
        Object* resting = stack.back();
        stack.pop_back();
        // A reference that is null or about to be destroyed has already been popped, so the loop
        // just tries the next one.
        if (resting && !resting->isDoomed()) {
            pooledBullets_.at(resting->id()).resting = false;
            wake(*resting);
            return *resting;
        }
    }

    // Sweeping only after the list has more than doubled keeps its cost small: after a sweep that
    // left 100 bullets, the next one here comes at 201.
    if (allEnemyBullets.size() > 2 * bulletsAtLastSweep_)
        forgetDestroyedBullets();
    Object& bullet = instantiate(bulletTemplate);
    pooledBullets_[bullet.id()] = {&bullet, &stack};
    allEnemyBullets.push_back(&bullet);
    return bullet;
}

void EnemyBulletPool::releaseBulletToPool(Object& bullet) {
    const auto known = pooledBullets_.find(bullet.id());
    if (known == pooledBullets_.end()) {
        bullet.destroy();
    } else if (!std::exchange(known->second.resting, true)) {
        known->second.stack->push_back(&bullet);
        bullet.setActive(false);
    }
}

void EnemyBulletPool::sortEnemyBullets(Vec3 position) {
    if (Time::realNow() - lastBulletsSortTime_ < sortInterval)
        return;
    lastBulletsSortTime_ = Time::realNow();
    // Must come before the loop below, which uses each reference without a null check.
    forgetDestroyedBullets();

    std::vector<std::pair<float, Object*>> flying;
    for (Object* bullet : allEnemyBullets)
        if (bullet->active())
            flying.emplace_back((bullet->position() - position).lengthSquared(), bullet);
    // Squared distances give the same order as real ones without a square root. Bullets equally
    // far away keep their order of creation.
    std::ranges::stable_sort(flying, {}, &std::pair<float, Object*>::first);
    sortedAllEnemyBullets.clear();
    for (const auto& [distanceSquared, bullet] : flying)
        sortedAllEnemyBullets.push_back(bullet);
}

void EnemyBulletPool::forgetDestroyedBullets() {
    // The index is searched only if the list lost something, since both refer to the same objects.
    if (std::erase(allEnemyBullets, nullptr) > 0)
        std::erase_if(pooledBullets_, [](const auto& entry) { return !entry.second.object; });
    bulletsAtLastSweep_ = allEnemyBullets.size();
}

} // namespace korvanth
