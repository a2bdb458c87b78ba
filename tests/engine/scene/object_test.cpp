/*
 * Exercises objects and their components through a probe that writes its life into a diary and can
 * run a function at each update. A test builds a tree from text, changes it and runs frames,
 * because starting, updating and the end of a destroyed object happen there, while creation and
 * enabling happen inside the call. The later tests cover copies, messages and the place of an
 * object below turned, scaled or mirrored parents.
 */
#include "engine/scene/probe.h"

#include <numeric>

namespace korvanth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ObjectTest = ProbeTest;

TEST_F(ObjectTest, CreationRunsInsideTheCallAndStartWaitsForTheFrame) {
    Object& object = build("{name: A, active: false, Probe: {}, children: [{name: B, Probe: {enabled: false}}]}");
    EXPECT_THAT(takeDiary(), IsEmpty());
    object.setActive(true);
    // B is created along with its active parent, but its probe is switched off, so it gets no
    // enable, no start and later no disable.
    EXPECT_THAT(takeDiary(), ElementsAre("A create", "B create", "A enable"));
    runFrames(2);
    EXPECT_THAT(takeDiary(), ElementsAre("A start"));

    const Ref<Object> child = object.child("B");
    object.destroy();
    // The destroyed tree lives on until the next frame, and references to it hold until then.
    EXPECT_TRUE(child);
    runFrames();
    EXPECT_THAT(takeDiary(), ElementsAre("A disable", "A destroy", "B destroy"));
    EXPECT_THROW(child->name(), std::runtime_error);
}

TEST_F(ObjectTest, UpdatesSurviveDestructionCreationAndFailureInTheirMidst) {
    Probe& first = build<Probe>("{Probe: {}}");
    Probe& second = build<Probe>("{Probe: {}}");
    Probe& third = build<Probe>("{Probe: {}}");
    int updates = 0;
    // Runs while the components are being updated: it switches off a member still to come,
    // destroys its own object, adds a hundred members and then fails. The frame has to go on to
    // the third probe all the same.
    first.whenUpdated = [&] {
        second.object().setActive(false);
        first.object().destroy();
        for (int i = 0; i < 100; ++i)
            instantiate(third.object());
        throw std::runtime_error("broken");
    };
    second.whenUpdated = [] { FAIL() << "an inactive object was updated"; };
    third.whenUpdated = [&] { ++updates; };
    runFrames(3);
    // One update for each frame: the function is not carried over to the copies, or they would
    // count too.
    EXPECT_EQ(updates, 3);
    // The third probe and its 100 copies. The second is inactive and the first is gone.
    EXPECT_EQ(Object::findAll<Probe>().size(), 101u);
    EXPECT_THAT(takeErrors(), ElementsAre("broken"));
}

// The reference is taken by value, so the routine keeps its own across the wait. The failure comes
// after the wait and is therefore reported as the routine's and not as an update's.
Routine partnerAfterAFrame(Ref<Probe> probe) {
    co_await nextFrame();
    probe->partner->add(1);
}

TEST_F(ObjectTest, AFailureNamesItsObjectAndTheEmptySettingThatItUsed) {
    std::vector<std::string> origins;
    const Log::Subscription listening([&origins](const std::string&, const std::string& origin, LogType type) {
        if (type == LogType::Exception)
            origins.push_back(origin);
    });
    const Object& crowd = build("{name: Crowd, children: [{name: Member, Probe: {}}, {name: Member, Probe: {}}]}");
    Probe& second = *crowd.children()[1]->component<Probe>();
    int updates = 0;
    // The first update goes through an empty setting, whose name the message can give; the second
    // goes through a reference that belongs to no setting.
    second.whenUpdated = [&] { ++updates == 1 ? second.partner->add(1) : Ref<Probe>()->add(1); };
    runFrames(2);
    second.whenUpdated = nullptr;
    second.startRoutine(partnerAfterAFrame(&second));
    runFrames(2);

    constexpr const char* unknown = "a reference is unset, or its target is gone";
    constexpr const char* named = "Probe.partner is unset, or its target is gone";
    EXPECT_THAT(takeErrors(), ElementsAre(named, unknown, named));
    // Both members have the same path, so the number is what tells them apart.
    const std::string origin = fmt::format("Probe on /Crowd/Member, object {}", second.object().id());
    EXPECT_THAT(origins, ElementsAre(origin, origin, "a routine of " + origin));
}

TEST_F(ObjectTest, UpdatesKeepTheOrderOfEnablingWhileMembersLeaveAndComeBack) {
    constexpr int count = 40;
    std::vector<Probe*> probes;
    std::vector<int> updated;
    for (int i = 0; i < count; ++i) {
        probes.push_back(&build<Probe>("{Probe: {}}"));
        probes.back()->whenUpdated = [&updated, i] { updated.push_back(i); };
    }
    std::vector<int> expected(count);
    std::iota(expected.begin(), expected.end(), 0);
    // Keeps the expected order beside the real one: whoever leaves is taken out, and whoever comes
    // back joins at the end. After the second round 5 stands behind 39, and after the fourth the
    // order ends in 39, 17, 0.
    const auto setActive = [&](int i, bool active) {
        probes[i]->object().setActive(active);
        std::erase(expected, i);
        if (active)
            expected.push_back(i);
    };
    // Few leave, then many, then some come back and leave again from their new places.
    const std::vector<std::vector<std::pair<int, bool>>> rounds = {
        {{5, false}, {17, false}},
        {{5, true}, {30, false}},
        {{0, false}, {2, false}, {4, false}, {6, false}, {8, false}, {10, false}, {12, false}},
        {{17, true}, {0, true}, {5, false}},
        {{17, false}, {39, false}, {0, false}, {1, false}},
    };
    // One frame before the first round, so that members leave a list that has already been walked.
    runFrames();
    for (const auto& round : rounds) {
        for (const auto& [i, active] : round)
            setActive(i, active);
        updated.clear();
        runFrames();
        EXPECT_EQ(updated, expected);
    }
}

TEST_F(ObjectTest, ACopyTakesPresentSettingsAndItsInnerReferencesPointIntoIt) {
    Object& outside = build("{name: Outside}");
    Probe& original = build<Probe>(R"(
        name: Bat
        Probe: {other: Outside, partner: Wing, fired: [{target: Wing, call: Probe.add, with: 5}]}
        children: [{name: Wing, Probe: {other: ..}}])");
    original.xpValue = 7;

    Probe& copy = instantiate(original);
    // Calls add with 5 on the copy's own wing, which goes from 1 to 6, while the original's wing
    // stays at 1.
    copy.fired();
    EXPECT_EQ(copy.object().name(), "Bat(Clone)");
    EXPECT_EQ(copy.xpValue, 7);
    // The target lies outside the copied tree, so the copy shares it with the original.
    EXPECT_EQ(copy.other, &outside);
    EXPECT_EQ(copy.partner->other, &copy.object());
    EXPECT_EQ(copy.partner->xpValue, 6);
    EXPECT_EQ(original.partner->xpValue, 1);
}

TEST_F(ObjectTest, AMessageReachesEveryComponentWithThatOperationAndArgument) {
    Object& object = build("{Probe: {}, Probe#twin: {xpValue: 10}}");
    object.sendMessage("add", 2);
    // An argument of the wrong type is passed over, and so is a message to an inactive object: 1
    // and 10 grow by 2 just once.
    object.sendMessage("add", std::string("wrong type"));
    object.setActive(false);
    object.sendMessage("add", 2);
    EXPECT_EQ(object.components<Probe>()[0]->xpValue, 3);
    EXPECT_EQ(object.components<Probe>()[1]->xpValue, 12);
}

TEST_F(ObjectTest, AWorldRotationHoldsBelowAMirroredParent) {
    Object& hand =
        *build("{position: [1, 0], scale: [-2, 2], children: [{name: Hand, position: [1, 0]}]}").child("Hand");
    // The parent's mirroring turns the sense of rotation round, so 30 in the world is kept as -30.
    // The x axis then points to (-1.73, -1), which is an angle of -150, and the place is 1 - 2 * 1
    // = -1.
    hand.setRotation(30);
    EXPECT_FLOAT_EQ(hand.position().x, -1);
    EXPECT_FLOAT_EQ(hand.localRotation(), -30);
    EXPECT_NEAR(hand.localToWorld().xAxis.angle(), -150, 1e-3);

    // Leaving the parent keeps the place and the direction in the world.
    hand.setParent(nullptr);
    EXPECT_NEAR(hand.localToWorld().xAxis.angle(), -150, 1e-3);
    EXPECT_FLOAT_EQ(hand.position().x, -1);
}

TEST_F(ObjectTest, ThePlaceInTheWorldFollowsTurnsThroughMovesAndCopies) {
    Object& original = build("{position: [1, 2], rotation: 90}");
    const auto expectTurned = [](const Object& object, float degrees) {
        EXPECT_NEAR(object.localToWorld().xAxis.angle(), degrees, 1e-3) << object.name();
    };
    expectTurned(original, 90);
    original.moveBy({3, 0});
    expectTurned(original, 90);
    EXPECT_EQ(original.localToWorld().origin, (Vec2{4, 2}));

    // The given angle replaces the original's 90 and is not added to it, which would give 45.
    Object& copy = instantiate(original, {0, 0, 0}, -45);
    expectTurned(copy, -45);
    expectTurned(instantiate(original), 90);
    copy.rotate(45);
    EXPECT_EQ(copy.localToWorld().xAxis, (Vec2{1, 0}));
}

TEST_F(ObjectTest, ThePlaceWorkedOutOnTheSpotIsTheKeptOneToTheBit) {
    Object& hand = *build("{position: [1, 0.3], rotation: 17, scale: [-2, 1.5], children: [{name: Arm, position: "
                          "[0.7, 0.1], rotation: 33, children: [{name: Hand, position: [0.3, -0.2], scale: 0.9}]}]}")
                        .descendant("Arm/Hand");
    Object& arm = *hand.parent();
    const auto expectKeptPlace = [&hand](const char* when) {
        // Asked for before the kept place, so that it cannot lean on what localToWorld has just
        // brought up to date.
        const Affine now = hand.localToWorldNow();
        const Affine kept = hand.localToWorld();
        // Compared without tolerance: both ways have to combine the three levels in the same
        // order, since another grouping may round differently.
        EXPECT_TRUE(now.xAxis == kept.xAxis && now.yAxis == kept.yAxis && now.origin == kept.origin) << when;
        EXPECT_TRUE(hand.localToWorldNow().origin == kept.origin) << when;
    };
    expectKeptPlace("new");
    arm.parent()->moveBy({0.1f, 0.2f});
    expectKeptPlace("after the top moved");
    arm.rotate(-71);
    expectKeptPlace("after the middle turned");
}

} // namespace
} // namespace korvanth
