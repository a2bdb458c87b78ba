/*
 * Treats the carried foods as a stack: taking one hangs it on the waiter and appends it, while
 * handing over or dropping removes the last. Two static lookups start from the level's player and
 * give null or 0 when there is none.
 */
#include "games/restaurant/waiter.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "engine/scene/schema.h"

namespace korvanth {
namespace {

constexpr Vec3 handOffset{0.2f, 0};

/// The food keeps its own scale, so it is mirrored only while the waiter who carries it is.
void place(Object& food, Object& holder, Vec3 offset) {
    // The parent comes first, because the offset is relative to it.
    food.setParent(&holder, false);
    food.setLocalPosition(offset);
}

} // namespace

Waiter* Waiter::ofPlayer() {
    const Player* player = levelPlayer();
    return player ? player->object().component<Waiter>() : nullptr;
}

int Waiter::talentLevel(std::string_view key) {
    const Player* player = levelPlayer();
    const SkillRecord* talent = player ? player->findSkill(key) : nullptr;
    return talent ? talent->skillLevel : 0;
}

void Waiter::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, items);
}

void Waiter::takeFood(Object& food) {
    place(food, object(), handOffset);
    items.emplace_back(&food);
}

Object& Waiter::moveFoodTo(Object& target) {
    Object& food = letGo();
    place(food, target, {});
    return food;
}

void Waiter::dropFood() {
    letGo().destroy();
}

Object& Waiter::letGo() {
    // The list must not be empty here. The reference is to the food itself, not to the list's
    // entry, so it outlives the pop.
    Object& food = *items.back();
    items.pop_back();
    return food;
}

} // namespace korvanth
