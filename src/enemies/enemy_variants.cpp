/*
 * Adds special behaviour to enemies, mostly by overriding the steps of the shared Enemy life
 * cycle. The start and describe overrides run the base version first, while the update overrides
 * replace it. The boss and the supporter decide anew each frame from current hit points, so their
 * effects must bear repetition. The last component is no enemy itself: it holds a reference to one
 * and acts on it after a patrol step.
 */
#include "enemies/enemy_variants.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "core/util.h"
#include "enemies/enemy_roster.h"
#include "enemies/enemy_spawner.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace korvanth {
namespace {

constexpr float bossImmuneTime = 0.2f;
constexpr float rageHpShare = 0.2f;
constexpr float rageFireballSpeed = 4;
constexpr float rageRangeRatio = 2;

constexpr int chestTextSize = 30;
constexpr Vec3 chestTextMotion{0, 40, 0};
constexpr float chestTextDuration = 1;

constexpr int supportAmount = 5;
constexpr float stripDelay = 2;

} // namespace

void Boss0::describe(Schema& schema) {
    Enemy::describe(schema);
    KORVANTH_SETTINGS(schema, fireballs, fireballSpeed, fireballDistance);
}

void Boss0::start() {
    Enemy::start();
    startTriggerLength_ = triggerLength;
    startChaseLength_ = chaseLength;
    ImmuneTime = bossImmuneTime;
}

void Boss0::update() {
    // A fireball moves only if it has a speed at the same index. The rage sets two speeds, so it
    // drives the first two.
    for (std::size_t i = 0; i < std::min(fireballs.size(), fireballSpeed.size()); ++i) {
        // The angle comes from the clock, not from a running sum, so a new speed makes the
        // fireball jump to another point of its circle. At 2.5 a full turn takes about 2.5
        // seconds.
        const float phase = Time::now() * fireballSpeed[i];
        if (fireballs[i])
            fireballs[i]->setPosition(object().position() +
                                      Vec3{-std::cos(phase), std::sin(phase), 0} * fireballDistance);
    }
    if (hpPercent() <= rageHpShare)
        rage();
}

void Boss0::rage() {
    fireballSpeed = {rageFireballSpeed, -rageFireballSpeed};
    setSpeedMultiple(1);
    // This runs every frame of the rage, so it multiplies the length saved in start(): 5 becomes
    // 10 each time, where doubling the current value would grow without end.
    triggerLength = startTriggerLength_ * rageRangeRatio;
    chaseLength = startChaseLength_ * rageRangeRatio;
    spriteColor = Color::red;
}

void Boss0::renew(const Enemy& model) {
    Enemy::renew(model);
    triggerLength = model.triggerLength;
    chaseLength = model.chaseLength;
    // Undoes the speeds set by rage(). Only a Boss0 model carries any; with another kind of model
    // the present ones stay.
    if (const auto* boss = dynamic_cast<const Boss0*>(&model))
        fireballSpeed = boss->fireballSpeed;
}

void Enemy_Chest::describe(Schema& schema) {
    Enemy::describe(schema);
    KORVANTH_SETTINGS(schema, sprites);
}

void Enemy_Chest::update() {
    if (spriteRenderer)
        spriteRenderer->sprite = sprites[chasing ? 1 : 0];
}

// The base version is not called and the argument is ignored: the first call destroys the object,
// and later ones return at once.
void Enemy_Chest::Death(bool /*destroy*/) {
    // The object lasts until the end of the frame, and further hits may land before that.
    if (!std::exchange(isAlive, false))
        return;
    object().destroy();
    grantExperience(xpValue);
    // The position can still be read after destroy(), because the object lasts out the frame.
    showLevelText(fmt::format("+{} xp", xpValue), chestTextSize, Color::magenta, object().position(), chestTextMotion,
                  chestTextDuration);
}

namespace main {

void SupporterEnemy::describe(Schema& schema) {
    Enemy::describe(schema);
    KORVANTH_SETTINGS(schema, supportCd);
}

void SupporterEnemy::start() {
    Enemy::start();
    chooseSupportTarget();
}

void SupporterEnemy::lateUpdate() {
    Enemy::lateUpdate();
    // The target is chosen again each frame, so the supporter switches as soon as another enemy
    // becomes the weakest. A dead supporter neither chooses nor heals.
    if (Enemy* target = isAlive ? chooseSupportTarget() : nullptr)
        Support(*target);
}

/// Whether the level waits on this enemy alone before it ends. Enemies that a scene places for itself, such as a
/// warden at its post, are not waited on, and so do not count.
bool SupporterEnemy::isLastAwaited() const {
    const EnemySpawner* spawner = EnemySpawner::Instance;
    if (!spawner)
        return false;
    bool awaited = false;
    for (const Ref<Object>& instance : spawner->enemyInstances) {
        // Empty references and dead enemies do not hold the level up; one other living enemy in
        // the list settles the answer as false. A supporter that is not in the list gets false
        // too.
        const Enemy* enemy = instance ? instance->component<Enemy>() : nullptr;
        if (enemy == this)
            awaited = true;
        else if (enemy && enemy->isAlive)
            return false;
    }
    return awaited;
}

Enemy* SupporterEnemy::chooseSupportTarget() {
    Enemy* target = EnemyRoster::get().weakest();
    if (target)
        playTransform = &target->object();
    // The last one standing, healing itself out of sight, would keep the level from ending: it comes into view.
    if (const Player* player = levelPlayer();
        player && target == this && isLastAwaited() && Util::isOutOfScreen(object().position()))
        playTransform = &player->object();
    // The target stays the supporter itself even when playTransform now points to the player, so
    // it goes on healing while it approaches.
    return target;
}

void SupporterEnemy::Support(Enemy& target) {
    // One cooldown covers all targets. With 2 seconds, a heal at 10.0 blocks the next up to and
    // including 12.0.
    if (Time::now() - lastSupportTime_ <= supportCd)
        return;
    lastSupportTime_ = Time::now();
    target.Heal(supportAmount);
}

void HollisvaneEnemy::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, enemy);
    KORVANTH_OPERATIONS(schema, &HollisvaneEnemy::destroyEnemyAfterDelay);
}

void HollisvaneEnemy::start() {
    // The reference is looked at once, here; an enemy assigned later is not listened to.
    if (enemy)
        enemy->patrolStepFinished.add(*this, [this] { enemy->destroy(stripDelay); });
}

Routine HollisvaneEnemy::destroyEnemyAfterDelay(float delay) {
    co_await seconds(delay);
    // Checked after the wait, since the enemy may have gone in the meantime. This removes the
    // whole object, unlike the patrol callback, which calls destroy on the enemy component.
    if (enemy)
        enemy->object().destroy();
}

} // namespace main
} // namespace korvanth
