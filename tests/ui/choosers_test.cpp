/*
 * Opens the common menu under several editions and checks which characters, levels and weapons can
 * be chosen, and what a choice writes to the level manager. The tests put progress into the save,
 * then either ask a card directly or open a page and click by object path. Results are read from
 * the widgets, `choices()`, the stored save or the requests that reached the server.
 */
#include "gameflow/level_manager.h"
#include "support/menu_test.h"
#include "ui/choosers/character_choose_button.h"
#include "ui/choosers/level_button.h"
#include "ui/choosers/level_choose_menu.h"

namespace korvanth {
namespace {

using ChoosersTest = MenuTest;

main::LevelManager& choices() {
    return *main::LevelManager::Instance;
}

// `enabledLevel` is asked straight after the save and the key are replaced, so its answer has to
// follow their present values. The same key differs by edition: saelith is open in pellandor on an
// empty save, yet closed in karnovel even when listed as unlocked.
TEST_F(ChoosersTest, EachEditionOpensItsOwnCharacters) {
    struct Case {
        std::string edition, key;
        Save save;
        bool open;
    };
    const Case cases[] = {
        {"pellandor", "saelith", {}, true},
        {"pellandor", "vethari", {.levelsFinishedEasy = {1}, .charactersUnlocked = {"vethari"}}, false},
        {"pellandor", "oskeval", {.levelsFinishedHard = {1}}, true},
        {"pellandor", "other", {.charactersUnlocked = {"other"}}, true},
        {"orbelline", "tirelle", {}, true},
        {"orbelline", "saelith", {.levelsFinished = {1}}, false},
        {"karnovel", "saelith", {.charactersUnlocked = {"saelith"}}, false},
    };
    for (const Case& expected : cases) {
        openMenu(expected.edition);
        save() = expected.save;
        auto& card = at<CharacterChooseButton>("Cards/First");
        card.charName = expected.key;
        EXPECT_EQ(card.enabledLevel(), expected.open) << expected.edition << " " << expected.key;
    }
}

TEST_F(ChoosersTest, TheCarouselChoosesOpenCardsAndSellsOnlyTheOneInTheMiddle) {
    openMenu("orbelline", R"(
        {name: Canvas/Cards/First, CharacterChooseButton: {charName: tirelle}},
        {name: Canvas/Cards/Second, from: [menu/parts/character_card, menu/parts/for_sale], CharacterChooseButton:
            {charName: bell, charChoosed: [{target: /LevelManager, set: main.LevelManager.skinIndex, to: 1}]}})");
    save().pesos = 60;
    store();
    click("Characters");
    EXPECT_FALSE(at("Cards/Third").active());

    // The second card is not in the middle yet, so this click just brings it there: no dialog
    // opens and the choice stays at 0.
    click("Second/Lock");
    EXPECT_FALSE(at("CharacterPage/PurchaseDialog").active());
    EXPECT_EQ(at<Rect>("Cards/Second").size(), (Vec2{220, 340}));
    EXPECT_NEAR(at<Rect>("Cards/First").anchoredPosition().x, -210, 0.01);
    EXPECT_EQ(choices().skinIndex(), 0);

    // From the middle, the same lock leads to the dialog. The card costs 50, taking the wallet
    // from 60 to 10, and buying it also chooses it, so its event sets `skinIndex` to 1.
    click("Second/Lock");
    click("CharacterPage/PurchaseDialog/Confirm");
    EXPECT_EQ(choices().skinIndex(), 1);
    EXPECT_EQ(textAt("CharacterPage/Wallet/Value"), "10");
    EXPECT_THAT(stored().charactersUnlocked, testing::ElementsAre("bell"));

    click("CharacterPage/Next");
    click("CharacterPage/Next");
    EXPECT_EQ(at<CharacterListView>("Cards").currentIdx(), 2);
    EXPECT_EQ(choices().skinIndex(), 1);
    // The balance reported is the 60 held before the purchase, not the 10 left after it.
    EXPECT_THAT(settledRequests(), testing::Contains(report("/charChoose", "coin_balance=60")));
}

TEST_F(ChoosersTest, LevelsAreOneFewerThanTheEntriesAndOpenAfterTheOneBefore) {
    openMenu();
    choices().levelsConfig.resize(8);
    save().levelsFinished = {2};
    save().bossLevelsFinished = {4};
    store();
    click("Levels");

    const auto& buttons = at<LevelChooseMenu>("LevelPage").levelButtons;
    ASSERT_EQ(buttons.size(), 7u);
    EXPECT_LT(distance(Rect::of(buttons[6]->object()).anchoredPosition(), Vec2{80, -350}), 0.01f);
    // Level 1 is open from the start, and 3 because 2 is finished. Level 5 stays shut although 4
    // is in the boss list, until its button becomes a boss button below.
    for (const LevelButton* button : buttons)
        EXPECT_EQ(button->object().component<Button>()->enabled(), button->level == 1 || button->level == 3);
    buttons[4]->levelsType = LevelButton::LevelsType::Boss;
    EXPECT_TRUE(buttons[4]->enabledLevel());

    buttons[2]->click();
    EXPECT_EQ(choices().level, 3);
    EXPECT_FALSE(at("LevelPage").active());
}

TEST_F(ChoosersTest, WeaponsOpenByPartOfATalentsKeyAndBothChoosersWriteTheirChoice) {
    openMenu("tembrel", R"({name: Canvas, children: [{name: WeaponPage, from: menu/weapon_page},
                                                     {name: TimeModePage, from: menu/time_mode_page, active: true}]})");
    click("Twenty");
    EXPECT_EQ(choices().timeMode, main::LevelManager::LevelTimeMode::M20);
    EXPECT_FALSE(at("TimeModePage").active());

    EXPECT_TRUE(at<ChoiceCard>("WeaponPage/First").enabledLevel());
    EXPECT_FALSE(at<ChoiceCard>("WeaponPage/Second").enabledLevel());
    // The second weapon's key, DABEIZHOU, is a part of this talent's name, and that is enough to
    // open its card.
    save().talentSkills = {{.skillName = "DABEIZHOU_PLUS"}};
    at("WeaponPage").setActive(true);
    runFrames();
    EXPECT_FALSE(at("WeaponPage/Second/Lock").active());
    click("WeaponPage/Second");
    EXPECT_EQ(choices().defaultWeaponName, "DABEIZHOU");

    click("WeaponPage/Next");
    EXPECT_FALSE(at("WeaponPage/First").active());
    EXPECT_NEAR(at<Rect>("WeaponPage/Second").anchoredPosition().x, -10, 0.01);
}

} // namespace
} // namespace korvanth
