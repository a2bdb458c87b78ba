/*
 * Rolls a whole drop table in one call to DropLoot: coins, blood bag, experience, then items, each
 * on its own random draw. The difficulty ratio scales coins and experience but not the bag or the
 * items. Real drops run through a routine that spaces them in time and hands each copy to place,
 * which sets its size, motion, worth and reach. In the other mode, coins and items are gathered in
 * a list that goes to the result page at the end.
 */
#include "progression/loot_container.h"

#include "actors/level_access.h"
#include "actors/pickups/supplies.h"
#include "actors/player.h"
#include "core/editions.h"
#include "core/skill_keys.h"
#include "engine/math/random.h"
#include "engine/physics/colliders.h"
#include "engine/scene/schema.h"
#include "engine/time/tween.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "gameflow/level_manager.h"
#include "progression/fight_access.h"
#include "progression/loot_result_page.h"

namespace korvanth {
namespace {

/// Coins grow faster than the difficulty does, so that a harder run pays.
constexpr float coinDifficultyExponent = 1.3f;
constexpr float scatterDistance = 0.5f;
constexpr float scatterDuration = 1;
constexpr float magnetReach = 1.5f;

/// The restaurant's talents, and what each level of one adds to a coin.
constexpr std::pair<std::string_view, int> coinTalents[] = {
    {SkillKeys::kebab, 1},
    {SkillKeys::sauce, 3},
    {SkillKeys::littleOven, 8},
};

constexpr int slashedSoulFactor = 2;
constexpr int slashLevelFontSize = 14;
constexpr Color slashLevelColor{0.8867924f, 0.5898006f, 0.5898006f};

// Null both without a player and without the skill, so callers treat the two cases alike.
const SkillRecord* playerSkill(std::string_view skillName) {
    const Player* player = levelPlayer();
    return player ? player->findSkill(skillName) : nullptr;
}

/// Souls that fall to the path slash come in pairs, at twice the size.
int factorFor(const Object* item) {
    const SlashStreak slash = slashStreak();
    // A streak of zero, or an item that is no Soul, keeps the plain factor of 1 and leaves the
    // level text untouched.
    if (!item || !item->component<Soul>() || slash.kills <= 0)
        return 1;
    // Asking for the factor also restyles the streak's text, so this runs once for each soul that
    // is won during a streak.
    if (Text* level = slash.levelText) {
        level->fontSize = slashLevelFontSize;
        level->color = slashLevelColor;
    }
    Log::info("successiveKillCount: {}", slash.kills);
    return slashedSoulFactor;
}

void setWorth(const Object& drop, int amount) {
    if (ExpItem* experience = drop.component<ExpItem>())
        experience->amount = amount;
    else if (Coin* coin = drop.component<Coin>())
        coin->amount = amount;
}

} // namespace

void LootContainer::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, lootDropMethod, dropExpProbability, dropExpAmount, dropCoinProbability, dropCoinAmount,
                      dropCoinSingleAmount_, dropCoinSizeRatio, dropBloodProbability, dropPositionJitterX,
                      dropPositionJitterY, lootItems, lootItemIds, lootItemProbabilities, lootItemAmounts,
                      continuouslyDropInterval, randomMoveWhenGenerating, LootResultPage);
    KORVANTH_OPERATIONS(schema, &LootContainer::DropLoot);
    // Reading this property includes the talents, while writing it sets the bare base. Writing
    // back a value that was read would therefore count the talents twice.
    schema.property("dropCoinSingleAmount", &LootContainer::dropCoinSingleAmount,
                    &LootContainer::setDropCoinSingleAmount);
}

// Talents add to the base without changing it. With a base of 1, kebab at level 2 and sauce at
// level 1, a coin is worth 1 + 2 * 1 + 1 * 3 = 6.
int LootContainer::dropCoinSingleAmount() const {
    int amount = dropCoinSingleAmount_;
    if (isEdition(Editions::crestavel))
        for (const auto& [key, perLevel] : coinTalents)
            if (const SkillRecord* talent = playerSkill(key))
                amount += talent->skillLevel * perLevel;
    return amount;
}

void LootContainer::DropLoot() {
    const GameManager* game = GameManager::instance;
    if (!game)
        return;
    // Read once, so coins and experience of the same drop are scaled by the same ratio.
    const float ratio = main::LevelManager::currentDifficultyRatio();
    const Vec3 bloodBagPosition = object().position() + drawJitter();

    Listed listed;
    dropCoins(ratio, listed);
    if (Random::value() < dropBloodProbability && game->bloodBag)
        instantiate(*game->bloodBag, bloodBagPosition);
    if (Random::value() < dropExpProbability) {
        // Rounding up keeps any positive product at 1 or more: a ratio of 1.2 with an amount of 3
        // gives 3.6, hence 4.
        const int experience = static_cast<int>(std::ceil(ratio * static_cast<float>(dropExpAmount)));
        // Started directly and not through drop, so experience appears in the world even when the
        // other loot is listed on the page. It is a single pickup that carries the whole amount.
        startRoutine(continuouslyDrop(game->expItem, 1, 1, experience));
    }
    dropItems(listed);
    if (lootDropMethod == LootDropMethod::DropItemsInUI && LootResultPage)
        showResults(listed);
}

void LootContainer::dropCoins(float difficultyRatio, Listed& listed) {
    // Relies on the check in DropLoot that a GameManager exists.
    const GameManager& game = *GameManager::instance;
    const float factor = std::pow(difficultyRatio, coinDifficultyExponent);
    const bool sure = dropCoinProbability == 1;
    // At a ratio of 2 the factor is about 2.46. A chance of 0.5 with a global ratio of 1 then
    // becomes 1.23, and anything above 1 simply means a certain drop.
    const float chance = sure ? 1 : dropCoinProbability * game.globalDropCoinProbabilityRatio * factor;
    // With a sure drop the factor goes into the count instead: 3 coins at a factor of 2.46 make
    // 7.39, which rounds to 7.
    const int count = sure ? roundToInt(static_cast<float>(dropCoinAmount) * factor) : dropCoinAmount;
    Log::info("dropCoinProbability: {}, adjusted dropCoinProbability: {}, original ratio: {}, converted ratio: {}, "
              "original drop coin amount: {}, adjusted dropCoinAmount: {}",
              dropCoinProbability, chance, difficultyRatio, factor, dropCoinAmount, count);
    if (chance > Random::value())
        drop(game.coin, count, dropCoinSizeRatio, dropCoinSingleAmount(), listed);
}

void LootContainer::dropItems(Listed& listed) {
    for (std::size_t index = 0; index < lootItems.size(); ++index) {
        if (!winsItem(index))
            continue;
        // The factor serves as both count and size, so a slashed soul falls as two pickups at
        // scale 2.
        const int factor = factorFor(lootItems[index]);
        // The amounts may be shorter than the items; 0 then leaves the worth that the copied
        // object came with.
        const int amount = index < lootItemAmounts.size() ? lootItemAmounts[index] : 0;
        drop(lootItems[index], factor, static_cast<float>(factor), amount, listed);
    }
}

void LootContainer::drop(Object* item, int count, float sizeRatio, int amount, Listed& listed) {
    // Count, size and worth matter only in the world; on the list an item takes one entry however
    // many would have fallen.
    if (lootDropMethod == LootDropMethod::DropRealItem)
        startRoutine(continuouslyDrop(item, count, sizeRatio, amount));
    else
        listed.emplace_back(item);
}

Routine LootContainer::continuouslyDrop(Ref<Object> item, int count, float sizeRatio, int amount) {
    // The item is checked again after each wait, because it can go away in between. The position
    // is also taken afresh, so drops follow an object that moves.
    for (int index = 0; index < count && item; ++index) {
        const Vec3 position = object().position() + drawJitter();
        Log::info("drop item idx {} at position {}", index, position);
        place(*item, position, sizeRatio, amount);
        co_await seconds(continuouslyDropInterval);
    }
}

void LootContainer::place(const Object& item, Vec3 position, float sizeRatio, int amount) const {
    Object& dropped = instantiate(item, position);
    dropped.setLocalScale({sizeRatio, sizeRatio, 1});
    // The copy is switched on explicitly, so an item kept as an inactive template still appears.
    dropped.setActive(true);
    if (const Collectable* pickup = item.component<Collectable>(); pickup && pickup->randomMoveWhenDrop) {
        const Vec3 scatter{Random::range(-scatterDistance, scatterDistance),
                           Random::range(-scatterDistance, scatterDistance), 0};
        Tweens::move(dropped, position + scatter, scatterDuration);
    }
    if (amount > 0)
        setWorth(dropped, amount);
    // Having the magnet is enough, as its level is not read. The box grows to 1.5 times its size
    // on the dropped copy alone.
    if (BoxCollider* box = playerSkill(SkillKeys::magnet) ? dropped.component<BoxCollider>() : nullptr)
        box->setSize(box->size() * magnetReach);
}

void LootContainer::showResults(const Listed& listed) const {
    if (lootItemIds) {
        std::vector<std::string> won;
        // Each id gets a roll of its own here, separate from the roll for the item at the same
        // index.
        for (std::size_t index = 0; index < lootItemIds->size(); ++index)
            if (winsItem(index))
                won.push_back((*lootItemIds)[index]);
        Log::info("resultLootIds.Count: {}", won.size());
        LootResultPage->object().setActive(true);
        LootResultPage->showLoots(won);
    }
    if (!listed.empty()) {
        LootResultPage->object().setActive(true);
        LootResultPage->showLoots(listed);
    }
}

/// An item without a chance of its own is never won.
bool LootContainer::winsItem(std::size_t index) const {
    // The range is checked first, so items or ids may outnumber the probabilities.
    return index < lootItemProbabilities.size() && Random::value() < lootItemProbabilities[index];
}

Vec3 LootContainer::drawJitter() const {
    return {Random::range(-dropPositionJitterX, dropPositionJitterX),
            Random::range(-dropPositionJitterY, dropPositionJitterY), 0};
}

} // namespace korvanth
