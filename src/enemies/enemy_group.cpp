/*
 * Spawns copies of an enemy template in a line, circle or rectangle, sends them across the
 * player's position or round a circle, and removes the group when none are left. The work is one
 * chain of routines: start() sets the template's speed, and createCopies() aims the template,
 * places the copies and then carries on as cleanUp(). Speed and aim are set on the template
 * itself, so both must be done before the first copy is made. The list enemies_ links the steps:
 * createCopy() fills it, circle() steers by it and cleanUp() empties it.
 */
#include "enemies/enemy_group.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "core/util.h"
#include "enemies/enemy.h"
#include "engine/scene/schema.h"

namespace korvanth {
namespace {

/// How far ahead a copy's target lies: far enough never to be reached in view.
constexpr float crossingReach = 20;
// Only the direction of this target matters to circle(), so it must lie farther off than a copy
// can travel in one step.
constexpr float circlingReach = 10;
constexpr float firstCleanUpDelay = 5;
constexpr float cleanUpInterval = 1;
/// A copy this far outside the view is not coming back.
constexpr float cleanUpMargin = 4;
constexpr int fullTurn = 360;
constexpr float quarterTurn = 90;

// Without a player, the origin stands in for the position.
Vec2 playerPosition() {
    const Player* player = levelPlayer();
    return player ? player->object().position().xy() : Vec2{};
}

} // namespace

void EnemyGroup::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, enemyTemplate, count, shape, orientation, itemSpacing,
                      usePlayerPositionDeltaForGeneratingDirection, rectangleShapeWidth, rectangleShapeHeight, radius,
                      movingShape, movingDirection, rotationAngleSpeed, changeDirectionInterval, spawningStartDelay,
                      spawningSpacingInterval, spawnEffect, attackDelays, uniformDelaySpacing, firstAttackDelay);
    KORVANTH_OPERATIONS(schema, &EnemyGroup::setPositionToPlayerPath);
}

std::vector<std::string> EnemyGroup::findFaults(const EnemyGroup& group) {
    if (group.movingShape == EnemyGroupShape::Circle && group.shape != EnemyGroupShape::Circle)
        return {"only a group of the shape Circle can move in a circle"};
    return {};
}

void EnemyGroup::start() {
    main::Enemy* model = enemyTemplate ? enemyTemplate->component<main::Enemy>() : nullptr;
    // The speed makes a copy cover one side of its polygon in each interval. With 60 degrees a
    // step, radius 2 and an interval of 0.5 s, the chord is 2 * sin 30 * 2 = 2 and the speed 4.
    // The test for a positive interval also prevents a division by zero.
    if (model && shape == EnemyGroupShape::Circle && changeDirectionInterval > 0) {
        const float chord = 2 * Vec2::fromAngle(rotationAngleSpeed / 2).y * radius;
        model->setSpeedMultiple(chord / changeDirectionInterval);
    }
    startRoutine(createCopies());
}

// Only the height changes, so a group placed beside the view enters level with the player.
void EnemyGroup::setPositionToPlayerPath() {
    object().moveTo({object().position().x, playerPosition().y});
}

Routine EnemyGroup::createCopies() {
    if (spawningStartDelay > 0)
        co_await seconds(spawningStartDelay);
    // Measured once, after the delay, so that every copy uses the same side even if the player
    // crosses over while they appear.
    const Vec2 fromPlayer = object().position().xy() - playerPosition();
    Log::info("deltaX: {}, deltaY: {}", fromPlayer.x, fromPlayer.y);
    aimTemplate(fromPlayer);

    // The template is tested on every pass because it may be destroyed during the wait between two
    // copies.
    for (int index = 0; index < count && enemyTemplate; ++index) {
        createCopy(index, fromPlayer);
        if (spawningSpacingInterval > 0)
            co_await seconds(spawningSpacingInterval);
    }
    if (movingShape == EnemyGroupShape::Circle && shape == EnemyGroupShape::Circle)
        startRoutine(circle());
    co_await cleanUp();
}

void EnemyGroup::aimTemplate(Vec2 fromPlayer) const {
    if (main::Enemy* model = enemyTemplate ? enemyTemplate->component<main::Enemy>() : nullptr) {
        const bool across = movingDirection == EnemyGroupOrientation::Horizontal;
        const Vec3 away = across ? Vec3{sign(fromPlayer.x), 0, 0} : Vec3{0, sign(fromPlayer.y), 0};
        // The minus sign sends the copies towards the player and beyond: a group 5 to the right
        // gets the offset (-20, 0). The other axis stays 0, so they fly straight.
        model->setChasingTargetLocalOffset(away * -crossingReach);
    }
}

void EnemyGroup::createCopy(int index, Vec2 fromPlayer) {
    const Vec3 position = withDepth(object().position().xy() + placeOf(index, fromPlayer));
    Object& copy = instantiate(*enemyTemplate, position, 0, &object());
    if (!attackDelays.empty())
        setStartAttackDelay(copy, attackDelays[static_cast<std::size_t>(index) % attackDelays.size()]);
    copy.setActive(true);
    main::EnemySpawner::fadeInSpawn(copy, *enemyTemplate, position, spawnEffect);
    // A quarter turn ahead of its place is the copy's heading along the circle, counter-clockwise.
    // Of four copies, the one with index 1 sits at 90 degrees, the top, and first heads for 180,
    // the left.
    enemies_.push_back({&copy, angleOnCircle(index) + quarterTurn});
}

Vec2 EnemyGroup::placeOf(int index, Vec2 fromPlayer) const {
    const Vec2 axis = orientation == EnemyGroupOrientation::Horizontal ? Vec2{1, 0} : Vec2{0, 1};
    const float length = itemSpacing * static_cast<float>(count);
    // A row grows away from the player and a column upwards; a centred one starts half its length the other way.
    const Vec2 direction = shape == EnemyGroupShape::Line ? axis * Vec2{sign(fromPlayer.x), 1} : axis;
    // With four copies 1 apart, to the right of the player, a centred row has its places at -2,
    // -1, 0 and 1, and an uncentred one at 0, 1, 2 and 3. This shift moves a circle as well.
    const Vec2 start = usePlayerPositionDeltaForGeneratingDirection ? Vec2{} : direction * (-length / 2);

    switch (shape) {
    case EnemyGroupShape::Line:
        return start + direction * (itemSpacing * static_cast<float>(index));
    case EnemyGroupShape::Circle:
        return start + Vec2::fromAngle(angleOnCircle(index)) * radius;
    case EnemyGroupShape::Rectangle:
        return placeOnRectangle(index).value_or(start);
    case EnemyGroupShape::Arc:
        break;
    }
    return start;
}

/// In whole degrees.
float EnemyGroup::angleOnCircle(int index) const {
    // Multiplying first keeps the rounding loss below one degree: of seven copies, index 6 gets
    // 308, whereas 360 / 7 * 6 would give 306. The count is not zero here, since this is called
    // only for an index below it.
    const int degrees = index * fullTurn / count;
    return static_cast<float>(degrees);
}

/// Counter-clockwise from the lower left corner. Rounding may leave copies without a place.
std::optional<Vec2> EnemyGroup::placeOnRectangle(int index) const {
    const float width = rectangleShapeWidth;
    const float height = rectangleShapeHeight;
    // A rectangle without size would cause a division by zero below.
    if (width + height <= 0)
        return std::nullopt;

    // Two neighbouring sides share half the copies by length. For 12 copies on 4 by 2 the sides
    // get 4, 2, 4 and 2. Index 5 is then index 1 of the right side, halfway up from (2, -1), at
    // (2, 0).
    const int half = count / 2;
    Vec2 corner{-width / 2, -height / 2};
    for (const Vec2 side : {Vec2{width, 0}, Vec2{0, height}, Vec2{-width, 0}, Vec2{0, -height}}) {
        const int places = roundToInt(side.length() / (width + height) * static_cast<float>(half));
        // A side with no places always fails this test, so the division by places is never by
        // zero.
        if (index < places)
            return corner + side * (static_cast<float>(index) / static_cast<float>(places));
        index -= places;
        corner += side;
    }
    return std::nullopt;
}

/// Each copy runs a polygon round the circle. It sets out from the middle of a side, hence the half step.
Routine EnemyGroup::circle() {
    // The target is set anew from the present position at each corner. At 60 degrees a step, the
    // copy that starts at angle 0 heads for 90, then 150, then 210.
    for (float duration = changeDirectionInterval / 2;; duration = changeDirectionInterval) {
        for (auto& [copy, rotationAngle] : enemies_) {
            if (main::Enemy* enemy = copy ? copy->component<main::Enemy>() : nullptr)
                enemy->setChasingTargetLocalOffset(withDepth(Vec2::fromAngle(rotationAngle) * circlingReach));
            rotationAngle = std::fmod(rotationAngle + rotationAngleSpeed, static_cast<float>(fullTurn));
        }
        co_await seconds(duration);
    }
}

Routine EnemyGroup::cleanUp() {
    // Gives copies that begin far outside the view time to come in before they are judged.
    co_await seconds(firstCleanUpDelay);
    while (!enemies_.empty()) {
        // Lost copies are dropped before the loop, which uses each member without a test. A copy
        // destroyed below leaves the list on a later pass, so the group outlives it a little.
        std::erase_if(enemies_, [](const Member& member) { return !member.enemy; });
        for (const Member& member : enemies_) {
            if (Util::isOutOfScreen(member.enemy->position(), cleanUpMargin)) {
                Log::info("out of screen");
                member.enemy->destroy();
            }
        }
        co_await seconds(cleanUpInterval);
    }
    object().destroy();
}

} // namespace korvanth
