/*
 * Hands out enemies from one stack for each template and instantiates a new one when the stack is
 * empty. Whatever is created here is entered in a map by its object id, together with its template
 * index, and a release reads that index to find the stack to return to. The entry stays while the
 * enemy is in play, so the same object can go round many times.
 */
#include "enemies/enemy_pools.h"

#include "enemies/enemy.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"

namespace korvanth {
namespace {

/// By template index: a list of templates begins with the kinds that come in crowds.
constexpr std::array<std::size_t, 4> precreatedCounts{60, 60, 10, 10};

} // namespace

Object& EnemyPools::take(std::size_t index, const Object& model) {
    std::vector<Ref<Object>>& pool = poolAt(index);
    // An object destroyed while it waited leaves a null reference, which must go before the last
    // entry is dereferenced below.
    std::erase(pool, nullptr);
    if (pool.empty()) {
        Log::info("no available object in pool, instantiate new object, enemy_idx: {}, pool count: {}", index, 0);
        return create(index, model);
    }

    Object& taken = *pool.back();
    pool.pop_back();
    Log::info("use object in pool, enemy_idx: {}, pool count: {}, object: {}, position: {}", index, pool.size(), taken,
              taken.position());
    main::Enemy* enemy = taken.component<main::Enemy>();
    const main::Enemy* original = model.component<main::Enemy>();
    if (enemy && original)
        enemy->renew(*original);
    return taken;
}

bool EnemyPools::release(Object& enemy) {
    const auto origin = enemyHashIndexMap_.find(enemy.id());
    if (origin == enemyHashIndexMap_.end())
        return false;
    const std::size_t index = origin->second.index;
    enemy.setActive(false);
    poolAt(index).emplace_back(&enemy);
    Log::info("release enemy_idx {} to pool, pool count: {}", index, waiting(index));
    return true;
}

bool EnemyPools::precreateOne(const std::vector<Ref<Object>>& models) {
    // Templates from index 4 on have no count and are not stocked in advance. The lowest index
    // goes first: with empty pools, 60 calls fill index 0 before index 1 gets any.
    for (std::size_t index = 0; index < std::min(models.size(), precreatedCounts.size()); ++index) {
        if (models[index] && waiting(index) < precreatedCounts[index]) {
            Object& spare = create(index, *models[index]);
            spare.setActive(false);
            poolAt(index).emplace_back(&spare);
            return true;
        }
    }
    return false;
}

std::size_t EnemyPools::waiting(std::size_t index) const {
    return index < enemyPool_.size() ? enemyPool_[index].size() : 0;
}

std::vector<Ref<Object>>& EnemyPools::poolAt(std::size_t index) {
    // Growing can move the stacks, so a reference returned earlier must not be used after a call
    // with a higher index.
    if (index >= enemyPool_.size())
        enemyPool_.resize(index + 1);
    return enemyPool_[index];
}

Object& EnemyPools::create(std::size_t index, const Object& model) {
    // Chests and formations destroy themselves instead of coming back.
    std::erase_if(enemyHashIndexMap_, [](const auto& entry) { return !entry.second.enemy; });
    Object& created = instantiate(model);
    enemyHashIndexMap_[created.id()] = {&created, index};
    return created;
}

} // namespace korvanth
