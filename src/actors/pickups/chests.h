// Chests. A plain one acts through the loot container beside it and its listeners; a skill chest offers a skill.
#pragma once

#include "actors/collectable.h"
#include "engine/assets/sprite.h"

namespace korvanth {

class Chest : public Collectable {
public:
    int pesosAmount = 5;
    Sprite emptyChest;

    void describe(Schema& schema) override;
};

class SkillChest : public Chest {
public:
    void start() override;
};

} // namespace korvanth
