/*
 * Puts pickups near or far from the player and checks when they are collected, what they grant and
 * what they leave behind. The absorber box from the fixture draws loot in, while other pickups
 * react to contact, to a key or to the player's state. Slow motion is kept in a list on the game
 * manager, which also has to agree with pausing. Collected pickups destroy themselves, so the
 * tests watch them through Refs.
 */
#include "actors/actors_test.h"
#include "actors/pickups/supplies.h"
#include "engine/physics/collider.h"
#include "weapons/weapon.h"

namespace korvanth {
namespace {

class PickupsTest : public ActorsTest {
protected:
    /// A pickup at the player's feet.
    static Ref<Object> drop(const std::string& components, const std::string& place = "[0, 0]") {
        return &build("{layer: Interactable, position: " + place +
                      ", CircleCollider: {radius: 0.1, isTrigger: true}, " + components + "}");
    }
};

TEST_F(PickupsTest, LootInsideThePickupRadiusFliesToThePlayerAndPaysOnce) {
    // The absorber box is one unit wide and reaches 0.5 from the player, so the coin at 0.3 is
    // drawn in and the one at 2 is not.
    const Ref<Object> coin = &build("{from: pickups/coin, position: [0.3, 0], Coin: {amount: 7}}");
    const Ref<Object> distant = &build("{from: pickups/coin, position: [2, 0]}");
    run(2);
    EXPECT_FALSE(coin);
    EXPECT_TRUE(distant);
    EXPECT_EQ(game->pesos(), 7);
}

TEST_F(PickupsTest, SomePickupsWaitForTheInteractKeyOrForAWound) {
    const Ref<Object> soul = drop("Soul: {collideAutoCollect: false}");
    const Ref<Object> bloodBag = drop("BloodBag: {disableCollectIfPlayerFullHp: true}");
    run(0.5f);
    EXPECT_TRUE(soul && bloodBag);

    // The key is pressed and stays down, which releases the soul. The wound releases the blood
    // bag, whose 5 points make 95.
    Input::post(InputEvent::keyDown(Key::E));
    player->setHitPoint(90);
    run(0.1f);
    EXPECT_FALSE(soul || bloodBag);
    EXPECT_EQ(game->souls(), 1);
    EXPECT_EQ(player->hitPoint(), 95);
}

TEST_F(PickupsTest, ALabelIsNeitherLeftBehindNorHiddenTwice) {
    const Ref<Object> sign = drop("Collectable: {collideAutoCollect: false}");
    run(0.1f);
    EXPECT_EQ(textsShown(), 1);
    // The sign is destroyed while its label is showing, so the label has to be hidden along with
    // it.
    sign->destroy();
    runFrames();
    EXPECT_EQ(textsShown(), 0);

    // Its label goes back to the pool at the collection; the end of the contact must not hide the next user's text.
    drop("Collectable: {destroyDelay: 0.5}");
    run(0.1f);
    // This text takes the label's place in the pool and lasts 10 seconds, so within the next
    // second only a late hide by the old contact could remove it.
    game->ShowText("next", 20, Color::white, {}, {}, 10);
    run(1);
    EXPECT_EQ(textsShown(), 1);
}

TEST_F(PickupsTest, TheNewestSlowMotionSetsThePaceUntilAllHaveEnded) {
    // With the player as target the item also halves the player's own speed, 0.75 × 0.5 = 0.375.
    drop("ChangeTimescaleItem: {changeSpeedRatio: 0.5, targetType: Player}");
    run(1);
    EXPECT_EQ(Time::scale(), 0.5f);
    EXPECT_FLOAT_EQ(player->speedMultiple(), 0.375f);

    drop("ChangeTimescaleItem: {changeSpeedRatio: 0.8}");
    // The first item has ended and the player's speed is back, but the second still runs.
    // ignoreTimeScale must hold until the list is empty.
    run(2.5f);
    EXPECT_EQ(Time::scale(), 0.8f);
    EXPECT_FLOAT_EQ(player->speedMultiple(), 0.75f);
    EXPECT_TRUE(player->ignoreTimeScale);

    run(1.5f);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(player->ignoreTimeScale);
    EXPECT_EQ(game->currentExecutingChangeTimescaleItems.size(), 0);
}

TEST_F(PickupsTest, SlowMotionThatEndsBehindAPauseDoesNotLiftThePause) {
    TimescaleItems& items = game->currentExecutingChangeTimescaleItems;
    items.begin(0.5f, TimescaleItems::bossTag);
    const TimescaleItems::Id newer = items.begin(0.2f, TimescaleItems::bossTag);
    game->PauseGame();
    // The newer entry ends during the pause. The scale has to stay 0, and resuming then uses the
    // older entry that is left, 0.5.
    items.end(newer);
    EXPECT_EQ(Time::scale(), 0);
    game->ResumeGame();
    EXPECT_EQ(Time::scale(), 0.5f);
}

TEST_F(PickupsTest, TwoWeaponItemsCreateOneWeaponAndOneThatIsMissedCostsOneLevel) {
    player->weapons = {&build("{active: false, Weapon: {name: gun}}")};
    const std::string item = "WeaponSkillLevelUpItem: {skillName: gun}";
    const std::array items{drop(item, "[1, 0]"), drop(item, "[1, 0]"), drop(item, "[1, 0]")};
    // The items start out of reach and are then moved onto the player together, so that all three
    // are collected at the same moment. This would expose a weapon created twice; the levels still
    // add up to 3.
    runFrames();
    for (Object* each : items)
        each->moveTo({});
    run(0.1f);
    EXPECT_EQ(player->weaponInstances.size(), 1);
    EXPECT_EQ(player->findSkill("gun")->skillLevel, 3);

    // An item this far away counts as missed and takes one level, from 3 to 2.
    drop(item, "[50, 0]");
    run(0.1f);
    EXPECT_EQ(player->findSkill("gun")->skillLevel, 2);

    // At level 8, one item taken and one missed leave the level where it is.
    player->skills[0].skillLevel = 8;
    drop(item);
    drop(item, "[50, 0]");
    run(0.1f);
    EXPECT_EQ(player->findSkill("gun")->skillLevel, 8);
}

} // namespace
} // namespace korvanth
