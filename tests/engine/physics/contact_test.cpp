/*
 * Checks which contact events reach a listener, in what order, and when they end. The witness
 * component writes each enter, exit, hit and leave down as a short line, so a test can compare the
 * whole history, while stays are only counted. Tests build overlapping colliders, run steps and
 * then read that history; as it is never cleared, later checks repeat the earlier lines.
 */
#include "physics_fixture.h"

#include "engine/physics/contact_listener.h"

#include <functional>

namespace korvanth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Witness : public Component, public ContactListener {
public:
    std::vector<std::string> heard;
    int stays = 0;
    // Lets a test act from inside the enter event. The default does nothing but must be there,
    // since calling an empty std::function throws.
    std::function<void()> whenEntered = [] {};

    void onTriggerEnter(Collider& other) override {
        // Written down before the callback runs, because the callback may cause an exit at once
        // and the history must show the enter first.
        note("enter", other);
        whenEntered();
    }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { note("exit", other); }
    void onCollisionEnter(Collider& other, Collider& own) override { note(own.object().name() + " hit", other); }
    void onCollisionExit(Collider& other, Collider& own) override { note(own.object().name() + " left", other); }

private:
    void note(const std::string& event, Collider& other) { heard.push_back(event + " " + other.object().name()); }
};

class ContactReports : public PhysicsFixture {
protected:
    static Witness& listenTo(Collider& collider) { return collider.object().addComponent<Witness>(); }

    static BoxCollider& trigger(std::string name, Vec2 position = {}, const char* layer = "Interactable") {
        BoxCollider& collider = box(std::move(name), position, {1, 1}, layer);
        collider.setIsTrigger(true);
        return collider;
    }
};

TEST_F(ContactReports, ReachBothObjectsAndTheBodyAboveThem) {
    BoxCollider& player = box("Player", {-2, 5});
    BoxCollider& absorber = box("Absorber", {-2, 0}, {1, 1}, "Absorber");
    absorber.setIsTrigger(true);
    // The absorber keeps its place at y = 0 while hanging below the player at y = 5. Only the
    // absorber can touch the coin, yet the player, which has the body, hears of it too.
    absorber.object().setParent(&player.object());
    launch(player, {5, 0});
    Witness& onPlayer = listenTo(player);
    Witness& onCoin = listenTo(trigger("Coin", {0.05f, 0}, "Pickup"));
    steps(40);
    EXPECT_THAT(onCoin.heard, ElementsAre("enter Absorber", "exit Absorber"));
    EXPECT_THAT(onPlayer.heard, ElementsAre("enter Coin", "exit Coin"));
    // The absorber moves 0.1 a step and overlaps the coin while its x is between -0.95 and 1.05,
    // which is 20 steps from -0.9 to 1.0. The first is the enter and the other 19 are stays. The
    // coin's 0.05 keeps these limits halfway between two positions.
    EXPECT_EQ(onCoin.stays, 19);
}

TEST_F(ContactReports, NeedABodyAndLayersThatMeet) {
    Witness& onCoin = listenTo(trigger("Coin"));
    launch(box("Bullet", {}, {1, 1}, "Bullet")).bodyType = BodyType::Kinematic;
    // The bullet has a body but a layer that does not meet the coin's; the statue has a fitting
    // layer but no body. Both lie on the coin and neither is reported until the statue gets a
    // body, for which a kinematic one is enough.
    BoxCollider& statue = box("Statue", {});
    steps(2);
    EXPECT_THAT(onCoin.heard, IsEmpty());
    launch(statue).bodyType = BodyType::Kinematic;
    steps(1);
    EXPECT_THAT(onCoin.heard, ElementsAre("enter Statue"));
}

TEST_F(ContactReports, EndWhenAColliderIsDisabledOrDestroyed) {
    Witness& onAura = listenTo(trigger("Aura"));
    BoxCollider& enemy = box("Enemy", {});
    launch(enemy);
    steps(1);
    enemy.setEnabled(false);
    // No step runs between disabling and this check, so the exit is reported from within
    // setEnabled().
    EXPECT_THAT(onAura.heard, ElementsAre("enter Enemy", "exit Enemy"));
    enemy.setEnabled(true);
    // Destroyed before the next step, the enemy still gives a full pair of enter and exit instead
    // of vanishing unheard.
    enemy.object().destroy();
    steps(2);
    EXPECT_THAT(onAura.heard, ElementsAre("enter Enemy", "exit Enemy", "enter Enemy", "exit Enemy"));
}

TEST_F(ContactReports, DoNotEndWithTheSceneWhenListenersWouldFindItHalfGone) {
    struct Counter : Component, ContactListener {
        // Points at a variable of the test, as the component itself is gone by the time the count
        // is read.
        int* exits = nullptr;
        void onTriggerExit(Collider&) override { ++*exits; }
    };
    int exits = 0;
    trigger("Aura").object().addComponent<Counter>().exits = &exits;
    launch(box("Enemy", {}));
    steps(1);
    // Starts a new world while the contact is still open.
    begin();
    EXPECT_EQ(exits, 0);
}

TEST_F(ContactReports, AListenerMayRemoveCollidersWhileTheyAreReported) {
    BoxCollider& coin = trigger("Coin");
    Witness& onCoin = listenTo(coin);
    // Both bodies overlap the coin by 0.4 in the same step. Switching the coin off during the
    // first enter must end that contact at once and drop the second one before it is reported.
    onCoin.whenEntered = [&] { coin.object().setActive(false); };
    launch(box("First", {-0.6f, 0}));
    launch(box("Second", {0.6f, 0}));
    steps(2);
    EXPECT_THAT(onCoin.heard, ElementsAre("enter First", "exit First"));
}

TEST_F(ContactReports, StandingOnTheGroundIsOneCollisionHoweverOftenTheBodyTurnsRound) {
    box("Ground", {0, -0.5f}, {9, 1});
    BoxCollider& player = box("Player", {0, 0.3f}, {0.2f, 0.2f});
    player.setOffset({0.02f, 0});
    Rigidbody& body = launch(player);
    body.gravityScale = 1;
    Witness& onPlayer = listenTo(player);
    for (int turn = 0; turn < 30; ++turn) {
        // Each turn carries the collider 0.04 sideways, from 0.02 on one side of the object to
        // 0.02 on the other, while it rests on the ground. That must not break the contact and
        // start a new one.
        player.object().setLocalScale({turn % 2 ? -1.f : 1.f, 1, 1});
        steps(3);
    }
    EXPECT_THAT(onPlayer.heard, ElementsAre("Player hit Ground"));
    body.velocity.y = 3;
    steps(3);
    EXPECT_THAT(onPlayer.heard, ElementsAre("Player hit Ground", "Player left Ground"));
}

} // namespace
} // namespace korvanth
