/*
 * Drops loot from containers and defeated lives, then counts the pickups that lie in the arena or
 * the buttons on the result page. container() supplies a LootContainer with blood drops turned
 * off, and each test adds the settings it is about. Some drops are spread over time, so tests that
 * expect several coins from one drop run the clock before they count.
 */
#include "actors/pickups/supplies.h"
#include "actors/prototype/life.h"
#include "core/save_manager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "progression/loot_container.h"
#include "progression/loot_result_page.h"
#include "support/arena_test.h"

namespace korvanth {
namespace {

class LootTest : public ArenaTest {
protected:
    /// Out of the player's reach.
    static LootContainer& container(const std::string& settings) {
        // The doubled braces become single ones in the YAML, and the settings land inside the
        // LootContainer mapping. Zero blood probability keeps chance blood bags out of the counts.
        return build<LootContainer>(
            fmt::format("{{position: [3, 0], LootContainer: {{dropBloodProbability: 0, {}}}}}", settings));
    }
};

TEST_F(LootTest, TheDifficultyScalesSureCoinsAndExperience) {
    const std::tuple<int, int, int> cases[] = {{100, 3, 1}, {200, 7, 2}, {10, 0, 1}};
    for (const auto& [difficulty, coins, experience] : cases) {
        // Entering again clears the arena, so coins of the previous case are not counted.
        enter("karnovel");
        setDifficulty(difficulty);
        container("dropCoinProbability: 1, dropCoinAmount: 3").DropLoot();
        run(2);
        EXPECT_EQ(count<Coin>(), coins) << difficulty;
        EXPECT_EQ(Object::findAll<ExpItem>().at(0)->amount, experience) << difficulty;
    }
}

TEST_F(LootTest, DropsByChance) {
    // The blood bag has no probability of its own, as the second list is shorter, and must not
    // drop.
    LootContainer& loot = container("lootItems: [$pickups/soul, $pickups/blood_bag], lootItemProbabilities: [0.25]");
    for (int i = 0; i < 400; ++i)
        loot.DropLoot();
    // 400 drops at one half give 200 coins with a standard deviation of 10, and at a quarter 100
    // souls with one of about 8.7. Both tolerances are some 3.5 deviations wide, so a chance
    // failure is rare.
    EXPECT_NEAR(count<Coin>(), 200, 35);
    EXPECT_NEAR(count<Soul>(), 100, 30);
    EXPECT_EQ(count<BloodBag>(), 0);
}

TEST_F(LootTest, CoinsComeOneByOneAndEndWithTheirContainer) {
    LootContainer& loot = container("dropCoinProbability: 1, dropCoinAmount: 5");
    loot.DropLoot();
    // Two of the five coins are out after 0.3 seconds; deactivating the container must hold back
    // the other three.
    run(0.3f);
    loot.object().setActive(false);
    run(1);
    EXPECT_EQ(count<Coin>(), 2);
}

TEST_F(LootTest, TalentsRaiseACoinsWorthInTheRestaurantOnly) {
    for (const auto& [edition, worth] : {std::pair{"crestavel", 6}, {"karnovel", 1}}) {
        enter(edition);
        // Set after enter(), which builds a new player. The skills are the same in both editions,
        // so the edition alone makes the difference.
        player().skills = {{.skillName = "KEBAB", .skillLevel = 2}, {.skillName = "SAUCE"}};
        container("dropCoinProbability: 1").DropLoot();
        EXPECT_EQ(Object::findAll<Coin>().at(0)->amount, worth) << edition;
    }
}

TEST_F(LootTest, AListedResourceGoesIntoTheSaveWithATap) {
    Object& page = build("{from: hub/loot_panel}");
    // Probabilities pair with ids by position: wood at 0 stays away and sticky_tape at 1 is
    // certain, which makes exactly one button.
    container("lootDropMethod: DropItemsInUI, LootResultPage: /LootResultPage, dropCoinProbability: 0, "
              "lootItemIds: [wood, sticky_tape], lootItemProbabilities: [0, 1]")
        .DropLoot();
    runFrames();
    ASSERT_EQ(count<LootItemButton>(), 1);
    const LootItemButton& item = *page.componentInChildren<LootItemButton>();
    EXPECT_EQ(item.title->text, "胶带");
    item.button->onClick();
    EXPECT_EQ(count<LootItemButton>(), 0);
    EXPECT_EQ(SaveManager::Instance->LoadGame(false).getResourceCount("sticky_tape"), 1);
}

TEST_F(LootTest, ADefeatedLifeLeavesItsLootUnlessThatIsDisabled) {
    Life& life = build<Life>("{position: [3, 0], Life: {}, children: [{name: A, Loot: {loot: [$pickups/soul]}}]}");
    // The first defeat drops the soul. The second finds the loot child inactive and must add none,
    // so the count stays at one.
    life.Defeat();
    life.object().child("A")->setActive(false);
    life.Defeat();
    EXPECT_EQ(count<Soul>(), 1);
}

} // namespace
} // namespace korvanth
