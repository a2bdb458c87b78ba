/*
 * Lets objects overlap in a running world and checks what the contact does to them and to the
 * player, who stands at the origin. Objects are built from YAML, time is advanced with run or
 * runFrames, and the effect is read from hit points, positions or counters. The durations are
 * chosen to fall between two expected events, so a change to a default interval or delay can move
 * a check to the wrong side of its event.
 */
#include "actors/actors_test.h"
#include "actors/colliderable.h"
#include "actors/crate.h"
#include "actors/motion/idle_motion.h"
#include "actors/prototype/life.h"
#include "engine/physics/collider.h"

namespace korvanth {
namespace {

using ContactsTest = ActorsTest;

// Accepts whatever collider it is offered, so effects counts exactly the calls of damage that the
// base class lets through.
struct Counter : Colliderable {
    int effects = 0;

    bool canDamage(Collider&) override { return true; }
    void damage(Collider&) override { ++effects; }
};

// Stacks the given number of boxes on one spot, away from the player, and adds one more that
// carries the counter. The counter therefore overlaps exactly that many others. The fixture's
// build is handed in because this free function stands outside the fixture.
Counter& counterAmong(int colliders, Object& (*build)(const std::string&)) {
    const std::string box = "{position: [9, 9], BoxCollider: {isTrigger: true}}";
    for (int i = 0; i < colliders; ++i)
        build(box);
    return build(box).addComponent<Counter>();
}

TEST_F(ContactsTest, AColliderIsAffectedOnceUntilTheCountsAreResetAndNeverTooSoon) {
    Counter& counter = counterAmong(1, build);
    runFrames(2);
    // Clearing the counts permits a second effect but does not shorten the minimum interval: after
    // 0.2 seconds there is still one effect, and two seconds later there are two.
    counter.resetCollideTimes();
    run(0.2f);
    EXPECT_EQ(counter.effects, 1);
    run(2);
    EXPECT_EQ(counter.effects, 2);
}

TEST_F(ContactsTest, APollSeesTenCollidersAndAResetDoesNotDoubleIt) {
    Counter& counter = counterAmong(11, build);
    // The count limit and the interval are lifted so that the size of one poll is the only limit
    // left: 11 neighbours give 10 effects.
    counter.maxCollideTimes = 100;
    counter.minCollideInterval = 0;
    counter.checkCollideInterval = 1;
    runFrames();
    EXPECT_EQ(counter.effects, 10);
    counter.reset();
    // Two polls one second apart fit into 1.5 seconds, which gives 10 + 2 × 10 = 30. A second
    // polling loop started by the reset would give more.
    run(1.5f);
    EXPECT_EQ(counter.effects, 30);
}

TEST_F(ContactsTest, AFountainHealsUntilItRunsDry) {
    player->setHitPoint(1);
    // The total of 3 counts healings, not points: two of them by the first check make 1 + 2 × 2 =
    // 5, and the third ends at 7.
    build("{from: objects/fountain, HealingFountain: {healingAmount: 2, healingTotal: 3}}");
    run(1);
    EXPECT_EQ(player->hitPoint(), 5);
    run(3);
    EXPECT_EQ(player->hitPoint(), 7);
}

TEST_F(ContactsTest, StairsPutThePlayerDownInFrontOfTheirExit) {
    // The player lands 0.2 from the exit, along the direction its rotation gives: 0 is up, 90 is
    // left and -90 is right. An angle between the axes, such as 45, gives no offset.
    for (const auto& [rotation, place] : {std::pair{0, Vec2{3, 0.2f}},
                                          {180, Vec2{3, -0.2f}},
                                          {-90, Vec2{3.2f, 0}},
                                          {90, Vec2{2.8f, 0}},
                                          {45, Vec2{3, 0}}}) {
        // Each round starts again on the stairs at the origin. The stairs are destroyed after 0.05
        // seconds, so they do not act on the player in the next round.
        player->object().moveTo({});
        build(fmt::format("{{from: objects/stairs, children: [{{name: Exit, position: [3, 0], rotation: {}}}]}}",
                          rotation))
            .destroy(0.05f);
        run(0.1f);
        EXPECT_LT(distance(player->object().position().xy(), place), 0.001f) << rotation;
    }
}

TEST_F(ContactsTest, SpikesHurtOnlyWhileTheyStand) {
    // Without a push the player stays on the trap, so the later check finds them still in reach of
    // the spikes.
    build("{from: objects/trap, Trap: {pushForce: 0}}");
    run(2.4f);
    EXPECT_EQ(player->hitPoint(), 100);
    run(0.3f);
    EXPECT_LT(player->hitPoint(), 100);
}

TEST_F(ContactsTest, ASmashedCrateIsOutOfTheWayAtOnce) {
    auto& crate = spawn<Crate>("{from: objects/crate, position: [2, 0], Crate: {hitPoint: 3}}");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(crate.isAlive);
        run(0.6f);
        hitOf(1).sendTo(crate.object());
    }
    EXPECT_FALSE(crate.isAlive);
    // No frame has run since the last hit, so the collider must be switched off within the hit
    // itself, while the object still exists.
    EXPECT_FALSE(crate.object().component<Collider>()->enabled());
}

TEST_F(ContactsTest, ADamageAreaDefeatsTheLifeThatEntersIt) {
    // The delay of one second keeps it at x = 5 for the first check. It then reaches the cap of 5
    // in less than a second with x_acc_speed 1, so that value is not an acceleration per second.
    auto& life = spawn<Life>(R"({position: [5, 0], Life: {}, DamageEffect: {}, Rigidbody: {}, BoxCollider: {},
                                 Move: {startDelay: 1, x_acc_speed: 1, x_max_speed: 5}})");
    int defeats = 0;
    life.Defeated.add(life, [&] { ++defeats; });
    build("{position: [7, 0], DamageArea: {}, BoxCollider: {isTrigger: true}}");
    run(0.9f);
    EXPECT_EQ(life.object().position().x, 5);
    run(1);
    EXPECT_EQ(life.object().component<Move>()->x_speed, 5);
    EXPECT_EQ(defeats, 1);
}

} // namespace
} // namespace korvanth
