/*
 * Checks how bars turn a value into a fill, a label, a colour and motion, and how progress runs
 * and the ammunition text follow their sources. Single bars are built alone; a test changes the
 * Health component on the bar's owner and lets time pass where the effect is gradual, then reads
 * scales, positions and texts. The boss and ammunition tests start the whole level first, because
 * they need its bottom bar or its player.
 */
#include "ui/value_bar.h"

#include "engine/widgets/image.h"
#include "ui/progress_bar.h"
#include "ui/ui_test.h"
#include "ui/weapon_hud.h"
#include "weapons/ranged_weapon.h"

namespace korvanth {
namespace {

using testing::ElementsAre;

class ValueBarTest : public UiTest {
protected:
    /// A bar 200 wide over a gauge on its own object, which stands at 80 of 100.
    template <class Bar = HealthBar>
    static Bar& buildBar(const std::string& settings) {
        Bar& bar = build<Bar>(fmt::format(R"(
Rect: {{size: [200, 20]}}
Health: {{value: 80, setValueToMaxValueAtStart: false}}
{}: {{owner: ., bar: Fill, text: Label, {}}}
children:
  - {{name: Fill, Rect: {{size: [200, 20]}}, Image: {{color: "#00ff00"}}}}
  - {{name: Extra, Rect: {{size: [10, 20]}}}}
  - {{name: Label, Rect: {{}}, Text: {{}}}})",
                                          sceneNameOf(typeid(Bar)), settings));
        runFrames();
        return bar;
    }

    static void setValue(const ValueDisplay& bar, int value) { bar.owner->component<Health>()->setValue(value); }
    static float fillOf(const Rect& fill) { return fill.object().localScale().x; }

    static bool shakes(const FillDisplay& bar) {
        // A shake shows as a y scale other than 1. The watch lasts up to 0.3 s, and the further
        // 0.4 s let the movement die down so that it cannot be counted for the next value.
        const bool shook = runUntil([&bar] { return bar.object().localScale().y != 1; }, 0.3f);
        run(0.4f);
        return shook;
    }

    /// Every text that a run of a second shows.
    static std::vector<std::string> stepsOf(ProgressBar& bar) {
        // At a quarter of a second per step, a run of one second has four steps. The first text is
        // read straight after the start, so the routine has to set it before it first waits. The
        // loop ends once the text has stood still for 0.5 s, twice the length of a step.
        bar.stepDuration = 0.25f;
        bar.startRoutine(bar.updateProgress(1));
        std::vector<std::string> steps{bar.text->text};
        while (runUntil([&] { return bar.text->text != steps.back(); }, 0.5f))
            steps.push_back(bar.text->text);
        return steps;
    }
};

TEST_F(ValueBarTest, FollowsItsGaugeWithTheTrailASecondBehind) {
    HealthBar& bar = buildBar("buffBar: Extra, enableBuffBar: true, edgeLine: Label");
    run(1.1f);
    // 25 of 100 gives a fill of 0.25 and puts the edge line at 0.25 * 200 = 50 at once. The trail
    // sets out from 0.8, so 0.3 s later it must lie strictly between the two, and after 1.1 s it
    // has arrived.
    setValue(bar, 25);
    EXPECT_EQ(bar.text->text, "25/100");
    EXPECT_FLOAT_EQ(fillOf(*bar.bar), 0.25f);
    EXPECT_FLOAT_EQ(bar.edgeLine->anchoredPosition().x, 50);
    run(0.3f);
    EXPECT_THAT(fillOf(*bar.buffBar), testing::AllOf(testing::Gt(0.26f), testing::Lt(0.79f)));
    run(0.8f);
    EXPECT_FLOAT_EQ(fillOf(*bar.buffBar), 0.25f);

    bar.setOwner(nullptr);
    EXPECT_EQ(fillOf(*bar.bar), 0) << "no maximum";
}

TEST_F(ValueBarTest, TakesTheFirstStageWhoseThresholdIsStrictlyBelow) {
    HealthBar& bar = buildBar(R"(stagesHpThreshold: [60, 30, 0], stagesColor: ["#00ff00", "#0000ff", "#ff0000"])");
    const Color green{0, 1, 0}, blue{0, 0, 1}, red{1, 0, 0};
    // 45 is above 30 but not above 60, so it takes the second colour. No threshold lies below 0,
    // so that value keeps the blue left by 45, and the order of the list matters. 30 and 60 stand
    // exactly on a threshold and pass on to the next one.
    for (const auto& [value, color] : {std::pair{45, blue}, {0, blue}, {30, red}, {61, green}, {60, blue}}) {
        setValue(bar, value);
        EXPECT_EQ(bar.bar->object().component<Image>()->color, color) << value;
    }
}

TEST_F(ValueBarTest, ShakesOnlyForADropThatLeavesSomething) {
    HealthBar& bar = buildBar("shakeWhenDecreased: true");
    EXPECT_FALSE(shakes(bar));
    // From 80 the gauge goes down to 50, up to 70, down to 0 and up to 10. Of the two drops, the
    // one to 0 must stay still.
    for (const auto& [value, expected] : {std::pair{50, true}, {70, false}, {0, false}, {10, false}}) {
        setValue(bar, value);
        EXPECT_EQ(shakes(bar), expected) << value;
        EXPECT_EQ(bar.object().localScale().y, 1);
    }
}

TEST_F(ValueBarTest, TheShineSweepsTheFilledPartAgainAndAgain) {
    HealthBar& bar = buildBar("movingLine: Extra");
    // The filled part is 0.8 * 200 = 160 wide, so after a second the line is about halfway, at 80.
    // Another second later it has started again near the left end.
    run(1);
    EXPECT_NEAR(bar.movingLine->anchoredPosition().x, 80, 3);
    run(1);
    EXPECT_LT(bar.movingLine->anchoredPosition().x, 15);
}

TEST_F(ValueBarTest, ABossBorrowsTheBottomBarUntilItsLastHitPoint) {
    startLevel();
    Fighter& boss = build<Fighter>("Fighter: {maxHitPoint: 300, showHpAtScreenBottom: true}");
    runFrames(2);
    boss.setHitPoint(120);
    EXPECT_TRUE(shows("BossBar"));
    EXPECT_EQ(textOf("BossBar/Label"), "120/300");
    boss.setHitPoint(0);
    EXPECT_FALSE(shows("BossBar"));
}

TEST_F(ValueBarTest, AProgressRunCountsItsStepsAndFinishesUnlessStopped) {
    int finishes = 0;
    const auto buildTimer = [&](const std::string& settings) -> ProgressBar& {
        auto& bar = buildBar<ProgressBar>(settings);
        bar.finished = [&finishes] { ++finishes; };
        return bar;
    };
    ProgressBar& stopped = buildTimer("stopped: true");
    EXPECT_THAT(stepsOf(stopped), ElementsAre("1/4"));
    EXPECT_TRUE(stopped.object().active());
    EXPECT_EQ(finishes, 0);

    ProgressBar& rising = buildTimer("");
    // A rising run switches its object off where 4/4 would come, so that text does not show, while
    // a falling run starts at 4/4 and ends after 1/4. Each of the two reports its finish once,
    // which makes 2.
    EXPECT_THAT(stepsOf(rising), ElementsAre("1/4", "2/4", "3/4"));
    EXPECT_FALSE(rising.object().active());
    EXPECT_THAT(stepsOf(buildTimer("movingDirection: Decreasing")), ElementsAre("4/4", "3/4", "2/4", "1/4"));
    EXPECT_EQ(finishes, 2);
}

TEST_F(ValueBarTest, AmmunitionShowsOnlyForARangedWeapon) {
    startLevel();
    Player& player = *game().player;
    for (const char* kind : {"RangedWeapon", "Weapon"})
        player.weaponInstances.emplace_back(
            &player.createWeapon(build(fmt::format("{{active: false, {}: {{}}}}", kind))));
    auto& ammo = build<AmmoUI>("{AmmoUI: {currentClipAmmoText: .}, Text: {}}");
    ammo.player = &player;
    // The test does not set ammo.weapon itself, so a frame has to pass before the pointer can be
    // used below.
    runFrames();
    ammo.weapon->setCurrentClipAmmo(7);
    EXPECT_EQ(ammo.currentClipAmmoText->text, "7");
    player.ChangeWeapon();
    EXPECT_FALSE(ammo.currentClipAmmoText->enabled());
}

} // namespace
} // namespace korvanth
