// What the player's skills do unasked: lightning, the reverse field, the money generator and the graze.
#include "actors/change_health_with_time.h"
#include "actors/field_enemies.h"
#include "actors/level_access.h"
#include "actors/player.h"
#include "core/skill_keys.h"
#include "engine/math/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "gameflow/game_manager.h"
#include "ui/character_hud.h"
#include "ui/ui_manager.h"
#include "ui/value_bar.h"
#include "weapons/slash_light.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace korvanth {
namespace {

/// Seconds until an ability that had nothing to do looks again.
constexpr float idleInterval = 1;

// One row of the lightning table, in force from fromLevel until the next row takes over. Damage is
// added to the skill's own, while size and speed are factors for the bolt's scale and the
// cooldown.
struct LightningLevel {
    int fromLevel;
    int strikes;
    float extraDamage;
    float size;
    float speed;
};

// Rows must stay in rising order of fromLevel, as rowFor searches them by halving.
constexpr std::array<LightningLevel, 8> lightningLevels{{
    {1, 1, 0, 1, 1},
    {2, 2, 0, 1, 1},
    {3, 2, 0, 1.3f, 1},
    {4, 2, 10, 1.3f, 1},
    {5, 2, 10, 1.3f, 1.3f},
    {6, 3, 10, 1.3f, 1.3f},
    {7, 3, 20, 1.3f, 1.3f},
    {8, 4, 20, 1.3f, 1.3f},
}};
// Measured to the nearest enemy only; once that one is in range, the other bolts may land farther
// off.
constexpr float lightningRange = 2;
constexpr float lightningLifetime = 0.8f;

struct ReverseFieldLevel {
    int fromLevel;
    float size;
    float speed;
};

// Levels without a row keep the one below: 2 plays as 1, and 5 plays as 4 with size 1.2 and speed
// 1.2.
constexpr std::array<ReverseFieldLevel, 4> reverseFieldLevels{{
    {1, 1, 1},
    {3, 1.2f, 1},
    {4, 1.2f, 1.2f},
    {6, 1.4f, 1.2f},
}};

constexpr int generatedCoins = 100;
constexpr float moneyInterval = 120;

/// Seconds for each point of stamina at a recovery ratio of 1.
constexpr float staminaInterval = 0.5f;

/// The last row that the level has reached; the first row also serves for lower levels.
template <class Row, std::size_t Count>
const Row& rowFor(const std::array<Row, Count>& rows, int level) {
    // The search starts at the second row, so stepping back one cannot leave the table. For level
    // 5 in the reverse field table it stops at the row from 6 and steps back to the row from 4;
    // level 0 stops at once and gets the first row.
    return *(std::ranges::upper_bound(rows.begin() + 1, rows.end(), level, {}, &Row::fromLevel) - 1);
}

// The list has to be sorted already, since the first object still alive is taken as the nearest.
// With none alive the result is the largest float, which fails each range test of the callers.
float distanceToFirst(const std::vector<Ref<Object>>& nearestFirst, Vec2 from) {
    const auto first = std::ranges::find_if(nearestFirst, &Ref<Object>::get);
    return first == nearestFirst.end() ? std::numeric_limits<float>::max() : distance((*first)->position().xy(), from);
}

} // namespace

// A partial shuffle: index 0 stays in front and the rest of the picks are drawn without repeats.
// Asking for more than count gives count indexes, and a count of 0 gives an empty list.
std::vector<int> Player::sampleUniqueIndexes(int count, int n) {
    std::vector<int> indexes(static_cast<std::size_t>(count));
    std::iota(indexes.begin(), indexes.end(), 0);
    n = std::min(n, count);
    // The first pick is always the nearest, yet it takes its draw like the others.
    if (n > 0)
        Random::range(0, count);
    // Each step swaps a random untaken index into place. With count 5 and n 3, draws of 3 and then
    // 4 turn 0,1,2,3,4 into 0,3,2,1,4 and then 0,3,4,1,2, of which 0,3,4 are kept.
    for (int taken = 1; taken < n; ++taken)
        std::swap(indexes[taken], indexes[Random::range(taken, count)]);
    indexes.resize(static_cast<std::size_t>(n));
    return indexes;
}

Routine Player::castLightning() {
    while (true) {
        // Looked up afresh on each pass, so a skill learned or raised during the wait counts from
        // the next strike.
        const SkillRecord* skill = findSkill(SkillKeys::nearbyLightning);
        const float wait = skill ? strikeLightning(*skill) : idleInterval;
        co_await seconds(wait);
    }
}

/// Returns the seconds until the next try.
float Player::strikeLightning(const SkillRecord& skill) {
    const std::vector<Ref<Object>>* field = fieldEnemies();
    const GameManager* game = GameManager::instance;
    if (!field || !game || !game->lightning)
        return idleInterval;
    // Must come before the range test and the sampling, which both take the front of the list as
    // the nearest enemy.
    sortFieldEnemies(object().position());
    const std::vector<Ref<Object>>& enemies = *field;
    if (distanceToFirst(enemies, object().position()) > lightningRange)
        return idleInterval;

    const LightningLevel& level = rowFor(lightningLevels, skill.skillLevel);
    for (const int index : sampleUniqueIndexes(static_cast<int>(enemies.size()), level.strikes)) {
        // An enemy that is gone still uses up its strike; no other is drawn in its place.
        if (!enemies[index])
            continue;
        Object& bolt = instantiate(*game->lightning, enemies[index]->position());
        bolt.setLocalScale(bolt.localScale() * level.size);
        if (auto* hitBox = bolt.component<SlashLight>())
            hitBox->damageValue = static_cast<int>(skill.skillDamage + level.extraDamage);
        bolt.destroy(lightningLifetime);
    }
    // Speed shortens the wait: a cooldown of 13 at speed 1.3 gives 10 seconds. A try that found
    // nobody near returns earlier with the idle interval instead.
    return static_cast<float>(skill.skillCoolDown) / level.speed;
}

Routine Player::castQuorathReverseSkill() {
    // Kept from before the first cast, so that the level's size does not multiply up from one cast
    // to the next.
    const Vec3 baseScale = reverseSkillInstance->localScale();
    while (reverseSkillInstance) {
        const SkillRecord* skill = findSkill(SkillKeys::quorathReverse);
        if (!skill) {
            co_await seconds(idleInterval);
            continue;
        }
        // The list of skills may change during a wait, so all that is needed of this one is read now.
        const ReverseFieldLevel& level = rowFor(reverseFieldLevels, skill->skillLevel);
        const auto duration = static_cast<float>(skill->skillDuration);
        const float coolDown = static_cast<float>(skill->skillCoolDown) / level.speed;

        reverseSkillInstance->setLocalScale(baseScale * Vec3{level.size, level.size, 1});
        reverseSkillInstance->setActive(true);
        co_await seconds(duration);
        if (reverseSkillInstance)
            reverseSkillInstance->setActive(false);
        // The cooldown starts after the field has gone. At level 4, a duration of 3 and a cooldown
        // of 6 make a cycle of 3 + 6 / 1.2 = 8 seconds.
        co_await seconds(coolDown);
    }
}

Routine Player::generateMoney() {
    while (true) {
        // Decided once per pass, so the long wait follows a payment and the short one follows a
        // pass without.
        const bool pays = hasLearned(SkillKeys::moneyGenerator) && GameManager::instance;
        if (pays)
            GameManager::instance->setPesos(GameManager::instance->pesos() + generatedCoins);
        co_await seconds(pays ? moneyInterval : idleInterval);
    }
}

void Player::graze() {
    if (!grazingParticle || !hasAnySpellcards)
        return;
    const GameManager& game = *GameManager::instance;
    const std::vector<Ref<Object>>* field = fieldEnemies();
    const bool anyEnemy = field && !field->empty();
    if (!anyEnemy && !game.isDebug) {
        stopGrazeEffects();
        return;
    }

    // Danger is the distance to the nearest bullet or enemy, whichever is closer.
    float danger = distanceToFirst(game.enemyBullets.sortedAllEnemyBullets, object().position());
    if (anyEnemy)
        danger = std::min(danger, distanceToFirst(*field, object().position()));
    const std::size_t bandCount = std::min(grazeMaxDistances.size(), grazeRestoreStaminaSpeedRatios.size());
    for (std::size_t band = 0; band < bandCount; ++band) {
        // The first band that fits wins, so the distances must rise. With limits 1, 2 and 3, a
        // danger of 1.5 lands in the second band, and exactly 2 falls to the third.
        if (danger >= grazeMaxDistances[band])
            continue;
        if (band < grazingParticles.size() && grazingParticles[band])
            grazingParticles[band]->play();
        setStaminaRecovery(grazeRestoreStaminaSpeedRatios[band]);
        return;
    }
    stopGrazeEffects();
    setStaminaRecovery(idleGrazeRestoreStaminaSpeedRatio);
}

void Player::stopGrazeEffects() {
    for (ParticleSystem* effect : grazingParticles)
        if (effect && effect->isPlaying())
            effect->stop();
}

// Sets the speed of the bar's line and the pace of the recovery together. A ratio of 2 gives a
// point every 0.25 seconds; a ratio of 0 switches recovery off, as it cannot be divided by.
void Player::setStaminaRecovery(float ratio) {
    if (const UIManager* ui = levelInterface(); ui && ui->characterHUD && ui->characterHUD->staminaBar)
        ui->characterHUD->staminaBar->movingLineSpeedRatio = ratio;
    if (!changeStaminaWithTime)
        return;
    if (ratio != 0)
        changeStaminaWithTime->interval = staminaInterval / ratio;
    changeStaminaWithTime->setEnabled(ratio != 0);
}

} // namespace korvanth
