/*
 * Buys talents and items in the menu and compares the save, the shown texts and the reports to the
 * server. Tests put a balance into save(), call store(), and then click through the training page
 * as a player would; stored() is what they read back afterwards. Talent prices come from
 * talentOffer(), which depends on the edition and the level. Items go through one purchase dialog
 * that they share, so a confirmation has to reach the item that opened it.
 */
#include "progression/talent_offers.h"
#include "progression/unlockable.h"
#include "progression/upgrade_item.h"
#include "support/menu_test.h"

namespace korvanth {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class ShopTest : public MenuTest {
protected:
    /// Two items for sale on the training page, which share its dialogs.
    void openWithItems(int coins) {
        openMenu("karnovel", R"({name: Canvas/TrainingPage/Body, children: [
            {name: Hat, from: [menu/parts/card, menu/parts/for_sale], AllowEnabledItem: {itemName: hat, overlay: Lock}},
            {name: Cape, from: [menu/parts/card, menu/parts/for_sale], AllowEnabledItem: {itemName: cape}}]})");
        // The balance is in place before the page opens, since opening it already reports the
        // coins.
        save().pesos = coins;
        store();
        click("Training");
    }
};

TEST_F(ShopTest, TalentsCostAndGiveByTheirLevel) {
    struct Case {
        std::string edition, key;
        int asked, level, price;
        float value;
        // Rows that leave this out expect no resource need at all, which differs from a need of
        // zero.
        std::optional<int> resource;
    };
    // The asked and the offered level can differ: TEMBREL asked for at 1 is offered at 2. An
    // unknown key yields an offer with price and value 0 instead of a failure.
    const Case cases[] = {
        {"karnovel", "max_hp", 1, 1, 50, 2},           {"karnovel", "max_hp", 5, 5, 800, 10},
        {"karnovel", "attack_speed", 3, 3, 80, 0.06f}, {"karnovel", "move_speed_percent", 4, 4, 240, 0.2f},
        {"karnovel", "SAUCE", 10, 10, 300, 0},         {"karnovel", "unknown", 7, 7, 0, 0},
        {"tembrel", "TEMBREL", 1, 2, 1200, 0.1f, 100}, {"tembrel", "DABEIZHOU", 5, 5, 24000, 0.25f, 960},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.key);
        // talentOffer() is not told the edition, so each case opens its own menu first.
        openMenu(expected.edition);
        const TalentOffer offer = talentOffer(expected.key, expected.asked);
        EXPECT_EQ(offer.level, expected.level);
        EXPECT_EQ(offer.price, expected.price);
        EXPECT_FLOAT_EQ(offer.value, expected.value);
        EXPECT_EQ(offer.resourceNeed, expected.resource);
    }
}

TEST_F(ShopTest, ATalentIsPaidSavedAndReportedAndAShortWalletOnlyReported) {
    // The first level costs 50 and the second 100, so 170 falls to 120 and then to 20. The third
    // tap asks for 200 and is refused.
    openWithItems(170);
    for (int tap = 0; tap < 3; ++tap)
        click("Health/Buy");

    EXPECT_EQ(stored().pesos, 20);
    ASSERT_EQ(save().talentSkills.size(), 1u);
    EXPECT_EQ(save().talentSkills[0].skillLevel, 2);
    EXPECT_TRUE(save().talentSkills[0].isTalent);
    EXPECT_EQ(save().getStatsInt("skill_learn_times_current_max_hp"), 2);
    EXPECT_EQ(save().getStatsInt("skill_learn_times_current_all_types"), 2);
    EXPECT_EQ(textAt("TrainingPage/Wallet/Value"), "20");
    EXPECT_TRUE(at("TrainingPage/NotEnoughDialog").active());
    // Each report carries the balance before payment, and the refused third level is reported as
    // well. Further requests, such as the one for the second level, may be among them.
    EXPECT_THAT(settledRequests(),
                testing::IsSupersetOf(
                    {report("/trainroom", "coin_balance=170"),
                     report("/trainroom_learn_skill", "coin_balance=170&need_coin=50&skill=max_hp&skill_level=1"),
                     report("/trainroom_learn_skill", "coin_balance=20&need_coin=200&skill=max_hp&skill_level=3")}));
}

TEST_F(ShopTest, NothingIsSoldAboveTheHighestLevelOrWithoutAnOffer) {
    // This item names no skill, so it has nothing to offer, while Health is at its highest level.
    // The two taps cover both reasons for not selling.
    openMenu("karnovel", "{name: Canvas/TrainingPage/MoveSpeed, UpgradeItem: {refreshAtStart: false}}");
    // Enough even for the fifth level at 800, so a short wallet cannot be what stops the sale.
    save().pesos = 999;
    save().talentSkills = {{.skillName = "max_hp", .skillLevel = 5}};
    store();
    click("Training");
    click("Health/Buy");
    click("MoveSpeed/Buy");

    EXPECT_TRUE(at("Health/MaxLevel").active());
    EXPECT_NE(textAt("Health/Name"), "");
    EXPECT_EQ(stored().pesos, 999);
    EXPECT_THAT(settledRequests(), Not(Contains(StartsWith("/trainroom_learn_skill"))));
}

TEST_F(ShopTest, AMissingResourceIsNamedAndTakesNothing) {
    openMenu("tembrel", R"({name: Canvas/TrainingPage/Health, children: [{name: Need, active: true}],
        UpgradeItem: {skillName: DABEIZHOU, resourceName: dabeizhou_fragment, needResourceCount: Need}})");
    // This edition pays with experience. The 400 cover the price, so the 50 fragments are what
    // falls short.
    save().experience = 400;
    save().modifyResource("dabeizhou_fragment", 50);
    store();
    click("Training");
    click("Health/Buy");
    EXPECT_EQ(at<Text>("Health/Held").color, Color::red);
    EXPECT_EQ(textAt("TrainingPage/NotEnoughDialog/Title"), "大悲咒碎片不足");
    EXPECT_EQ(save().experience, 400);

    click("TrainingPage/NotEnoughDialog/Confirm");
    // Now 65 fragments are held. The purchase takes 60 of them and 300 experience, which leaves
    // the 5 and the 100 checked below.
    save().modifyResource("dabeizhou_fragment", 15);
    click("Health/Buy");
    EXPECT_EQ(stored().experience, 100);

    // With 100 experience left the dialog names the coins, so its title has to be set anew for
    // each refusal.
    click("Health/Buy");
    EXPECT_EQ(textAt("TrainingPage/NotEnoughDialog/Title"), "金币不足");
    click("Resources");
    EXPECT_EQ(textAt("ResourcesPage/Name"), "大悲咒碎片");
    EXPECT_EQ(textAt("ResourcesPage/Count"), "x5");
}

TEST_F(ShopTest, AConfirmationBuysOnlyTheItemThatAskedAndOnlyOnce) {
    openWithItems(500);
    // A cancelled request must leave nothing behind in the shared dialog, or the later
    // confirmation for the hat would buy the cape too.
    click("Cape/Buy");
    click("TrainingPage/PurchaseDialog/Cancel");
    EXPECT_THAT(save().itemsUnlocked, IsEmpty());

    click("Hat/Buy");
    EXPECT_EQ(textAt("TrainingPage/PurchaseDialog/Message"), "解锁hat");
    click("TrainingPage/PurchaseDialog/Confirm");
    // Asks a second time for an item that is already unlocked. It must not be charged again: 500
    // less one price of 50 is 450.
    at<Unlockable>("Hat").unlock();

    EXPECT_EQ(save().pesos, 450);
    EXPECT_THAT(stored().itemsUnlocked, ElementsAre("hat"));
    EXPECT_FALSE(at("Hat/Lock").active());
    EXPECT_FALSE(at("Hat/Buy").active());
}

TEST_F(ShopTest, TheFlashEndsByItselfOrWithItsPage) {
    openWithItems(500);
    click("Health/Buy");
    // The flash is still there at 0.4 seconds and gone at 0.6.
    run(0.4f);
    EXPECT_TRUE(at("TrainingPage/Flash").active());
    run(0.2f);
    EXPECT_FALSE(at("TrainingPage/Flash").active());

    // Starts a new flash and closes the page without running the clock, so it cannot have ended by
    // its own time.
    click("Health/Buy");
    click("TrainingPage/Close");
    EXPECT_FALSE(at("TrainingPage/Flash").active());
}

} // namespace
} // namespace korvanth
