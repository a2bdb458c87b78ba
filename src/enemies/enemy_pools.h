// Keeps dead enemies for reuse, in one stack for each template. Everything that waits here is inactive.
#pragma once

#include "engine/scene/ref.h"

#include <map>
#include <vector>

namespace korvanth {

class Object;

class EnemyPools {
public:
    /// An enemy that is as good as new. The caller places and activates it.
    Object& take(std::size_t index, const Object& model);
    /// False for an object that the pools did not create.
    bool release(Object& enemy);
    /// Adds one enemy to the first pool that is below its capacity; false when there is none.
    bool precreateOne(const std::vector<Ref<Object>>& models);

    std::size_t waiting(std::size_t index) const;

private:
    struct Origin {
        Ref<Object> enemy;
        std::size_t index;
    };

    std::vector<Ref<Object>>& poolAt(std::size_t index);
    Object& create(std::size_t index, const Object& model);

    std::vector<std::vector<Ref<Object>>> enemyPool_;
    /// By object id.
    std::map<int, Origin> enemyHashIndexMap_;
};

} // namespace korvanth
