// The tile game's duel: the entrance of the two sheep, the player's strikes and the end of the battle.
#include "core/show.h"
#include "engine/scene/object.h"
#include "games/tiles/sheep.h"
#include "games/tiles/three_tiles_match_game_manager.h"
#include "games/tiles/tile_layout.h"
#include "ui/value_bar.h"

namespace korvanth::ThreeTilesMatch {
namespace {

using Manager = ThreeTilesMatchGameManager;

constexpr float entranceDuration = 1;
constexpr Vec2 defaultFightPosition{-0.8f, -5};
constexpr float fightScale = 1.2f;
// A new enemy starts where its template puts it and walks this far, so the template belongs two
// units to the right of the fighting place.
constexpr Vec3 enemyEntranceStep{-2, 0, 0};

constexpr float strikeDelay = 0.6f;
/// What the matches of one board add up to, before rounding.
constexpr int damagePerBoard = 100;
constexpr int finishingBonus = 5;
constexpr int finishingCardCount = 2;

} // namespace

PlayerSheep* Manager::playerSheep() const {
    return player ? player->component<PlayerSheep>() : nullptr;
}

EnemySheep* Manager::enemySheep() const {
    return enemy ? enemy->component<EnemySheep>() : nullptr;
}

// Brings both sheep on stage. The player's bar shows at once, the enemy's only when the entrance
// is over.
void Manager::prepareBattle() {
    createEnemy();
    // A sheep that has not walked home from its last battle yet is not where it belongs.
    if (!std::exchange(inBattle_, true) && !playerWalk_) {
        // Kept only when the player comes from home. Reading again during a battle would take the
        // enlarged sheep for the original: a scale of 1 would be stored as 1.2 and grow to 1.44.
        playerOriginalPos = player->position();
        playerOriginalScale = player->localScale().x;
    }
    movePlayer(withDepth(useCustomPlayerStartPosition ? customPlayerStartPosition : defaultFightPosition),
               fightScale * playerOriginalScale);
    show(playerHpBar, true);
    enemyEntrance_.stop();
    enemyEntrance_ = startRoutine(delayPrepareBattle());
}

Routine Manager::delayPrepareBattle() {
    co_await seconds(entranceDuration);
    show(enemyHpBar, true);
}

void Manager::endBattle() {
    inBattle_ = false;
    // If the battle is left during the entrance, the waiting routine would otherwise bring back
    // the bar that is hidden next.
    enemyEntrance_.stop();
    show(enemyHpBar, false);
    show(playerHpBar, false);
    removeEnemy();
    movePlayer(playerOriginalPos, playerOriginalScale);
}

void Manager::movePlayer(Vec3 position, float scale) {
    // A walk or growth still under way would pull against the new one, for instance when the
    // battle ends during the entrance.
    playerWalk_.stop();
    playerGrowth_.stop();
    playerWalk_ = Tweens::move(*player, position, entranceDuration);
    playerGrowth_ = Tweens::scale(*player, {scale, scale, 0}, entranceDuration);
}

void Manager::restorePlayer() const {
    if (PlayerSheep* sheep = playerSheep())
        sheep->restore();
}

void Manager::createEnemy() {
    removeEnemy();
    // A level within the boss list replaces the template for good. For a level outside it, the
    // template set last is used again.
    if (currentLevel >= 0 && currentLevel < std::ssize(bossLevelEnemyTemplates))
        enemyTemplate = bossLevelEnemyTemplates[static_cast<std::size_t>(currentLevel)];
    enemy = &instantiate(*enemyTemplate);
    enemy->setActive(true);
    if (HealthBar* bar = enemyHpBar ? enemyHpBar->component<HealthBar>() : nullptr)
        bar->setOwner(enemy);
    Tweens::move(*enemy, enemy->position() + enemyEntranceStep, entranceDuration);
}

void Manager::removeEnemy() {
    // The member is cleared first, so enemySheep already answers null while the old enemy is being
    // taken down.
    if (Object* leaving = std::exchange(enemy, nullptr)) {
        leaving->setActive(false); // It must not strike in the rest of the frame.
        leaving->destroy();
    }
}

bool Manager::isEnemyDefeated() const {
    const EnemySheep* sheep = enemySheep();
    // An enemy whose object is gone counts as defeated too, but only during a battle; otherwise
    // having no enemy would look like a victory.
    return inBattle_ && (!enemy || (sheep && !sheep->isAlive));
}

void Manager::computeMatchDamage(int cardCount) {
    const int matches = cardCount / matchSize;
    // Both divisions round down: 36 cards in matches of 3 make 12 matches of 100 / 12 = 8 damage,
    // 96 in all. A board too small for one match gives 0 instead of dividing by zero.
    currentLevelEachDamage = matches > 0 ? damagePerBoard / matches : 0;
    // An enemy's own value of 1 or more wins over the computed one. For this the enemy must exist
    // before the board is dealt.
    if (const EnemySheep* sheep = enemySheep(); sheep && sheep->levelReceiveDamage >= 1)
        currentLevelEachDamage = sheep->levelReceiveDamage;
}

Routine Manager::delayAttack() {
    // Remembers whom the strike is meant for. If that enemy is replaced during the delay, the
    // strike is dropped and does not hit the newcomer.
    const Ref<Object> meant = enemy;
    co_await seconds(strikeDelay);
    if (meant == enemy)
        attack();
}

void Manager::attack() {
    PlayerSheep* sheep = playerSheep();
    // The cards on the board are counted when the strike is made, not when the match was: at 8 per
    // match, with 2 cards left, it deals 13.
    if (sheep && enemy && !isEnemyDefeated())
        sheep->strike(*enemy, currentLevelEachDamage + (numberOfTiles <= finishingCardCount ? finishingBonus : 0));
}

} // namespace korvanth::ThreeTilesMatch
