/*
 * Checks the shared helpers: script parsing, formatting, weighted picks, screen bounds, polling,
 * zoom effects, sound effects and small scene behaviours. The script tests need no world; the
 * others run in the core fixture and advance time explicitly. Some add a PlainLevel, which makes
 * itself the current level and supplies settings such as the colour space. Several checks look at
 * leftovers, such as effect objects or audio sources that should be removed or reused.
 */
#include "core/audio_manager.h"
#include "core/core_test.h"
#include "core/scene_behaviours.h"
#include "core/script_text.h"
#include "core/util.h"
#include "core/zoom_fade.h"
#include "engine/audio/audio_source.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace korvanth {
namespace {

using testing::ElementsAre;
using testing::Pair;
using HelpersTest = CoreTest;

TEST(ScriptText, TagsPointAtTheNextCommand) {
    // Blank lines and the dashed rule are dropped and line ends trimmed, leaving a at 0 and b at
    // 1. The tag loop stands before b and gets 1; end has no command after it and gets 2, one past
    // the last index.
    const std::string script = "  a \r\n\r\n# loop \r\n---- rule\r\n\tb\r\n#end";
    EXPECT_THAT(Util::parseStringList(script), ElementsAre("a", "b"));
    EXPECT_THAT(Util::parseStringListGotoPos(script), ElementsAre(Pair("end", 2), Pair("loop", 1)));
    EXPECT_TRUE(Util::parseStringList("").empty());
}

TEST(ScriptText, OnlyAPlusMakesAnOffset) {
    EXPECT_EQ(Util::parsePlayerPositionOffset("px+2.5"), 2.5f);
    EXPECT_EQ(Util::parsePlayerPositionOffset("px"), 0);
    // A minus is not read as a negative offset but gives 0, like no sign at all. Text that is too
    // short, or has no number after the plus, throws instead.
    EXPECT_EQ(Util::parsePlayerPositionOffset("py-3"), 0);
    EXPECT_THROW(Util::parsePlayerPositionOffset("p"), std::invalid_argument);
    EXPECT_THROW(Util::parsePlayerPositionOffset("px+far"), std::invalid_argument);
}

TEST_F(HelpersTest, PercentagesHaveTwoDigitsOnEitherSide) {
    // The input is a fraction of one. A single digit before the point is padded with a zero, while
    // a full hundred keeps its three digits.
    EXPECT_EQ(Util::percentageFormat(0.05f), "05.00%");
    EXPECT_EQ(Util::percentageFormat(0.1234f), "12.34%");
    EXPECT_EQ(Util::percentageFormat(1), "100.00%");
}

TEST_F(HelpersTest, AWeightedPickFollowsThePositiveWeights) {
    std::map<int, int> picks;
    for (int i = 0; i < 4000; ++i)
        ++picks[Util::GetRandomWeightedIndex({0, 1, -5, 3})];
    // Zero and negative weights are never picked. The positive ones add up to 4, so index 1 is due
    // 1000 of the 4000 picks, with a margin of 150, and index 3 takes the rest. Without a positive
    // weight the answer is -1.
    EXPECT_THAT(picks, ElementsAre(Pair(1, testing::AllOf(testing::Gt(850), testing::Lt(1150))), Pair(3, testing::_)));
    EXPECT_EQ(Util::GetRandomWeightedIndex({0, 0}), -1);
    EXPECT_EQ(Util::GetRandomWeightedIndex({}), -1);
}

TEST_F(HelpersTest, TheScreenEndsWhereTheCameraDoes) {
    build("{position: [10, 0], Camera: {orthographicSize: 1.8}}");
    // Half the height is 1.8, so at 16:9 half the width is 3.2, and the left edge lies at 10 - 3.2
    // = 6.8.
    EXPECT_NEAR(Util::screenBl().x, 6.8f, 0.001f);
    EXPECT_TRUE(Util::isOutOfScreen({10, 2}));
    // The point is 0.2 above the upper edge at 1.8; a margin of 0.3 takes it in.
    EXPECT_FALSE(Util::isOutOfScreen({10, 2}, 0.3f));
}

TEST_F(HelpersTest, PollingCallsBackOnceAndStandsStillInAPause) {
    addLevel();
    int calls = 0;
    bool ready = true;
    const auto wait = [&] { Util::waitForPredicate([&] { return ready; }, [&] { ++calls; }); };
    // The condition already holds, so the callback comes at once, without a frame.
    wait();
    EXPECT_EQ(calls, 1);

    ready = false;
    wait();
    ready = true;
    // The condition has become true, but at scale 0 the polling does not get to see it until time
    // runs again.
    Time::setScale(0);
    run(1);
    EXPECT_EQ(calls, 1);
    Time::setScale(1);
    run(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(HelpersTest, AZoomEffectLeavesNoObjectBehind) {
    const Sprite coin = Sprite::load("pickups/coin");
    bool completed = false;
    Util::createZoomFadingEffectTween(coin, {}, VFX::FadeType::FadeOut, 1, 2, 0.5f, {[&] { completed = true; }});
    run(0.25f);
    // Halfway through the 0.5 seconds the effect has grown past the midpoint between 1 and 2 and
    // has begun to fade.
    const Object& effect = *Ref(Object::find("ZoomEffect"));
    EXPECT_GT(effect.localScale().x, 1.5f);
    EXPECT_LT(effect.component<SpriteRenderer>()->color.a, 0.8f);

    PlainLevel& owner = addLevel();
    owner.startRoutine(Util::createZoomFadingEffect(coin, {}, VFX::FadeType::FadeIn, 1, 2));
    // Deactivating the owner cuts its routine off before the end, so the effect object has to be
    // removed by other means than the routine's last step. The tween started earlier ends in the
    // same stretch of time.
    owner.object().setActive(false);
    run(0.3f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Object::find("ZoomEffect"), nullptr);
}

TEST_F(HelpersTest, EffectsShareAPoolThatSparesTheMusicSource) {
    auto& audio = build<AudioManager>("AudioManager: {AudioClipArray: [flip, coin, run]}");
    // Lists the sources in component order, with an empty name for a silent one. The first is the
    // music source and has to stay silent throughout.
    const auto playing = [&] {
        std::vector<std::string> names;
        for (const AudioSource* source : audio.object().components<AudioSource>())
            names.push_back(source->isPlaying() ? source->clip.name() : "");
        return names;
    };
    // The repeated flip takes no second source, and neither the unknown name nor the empty one
    // takes any.
    for (const char* name : {"flip", "flip", "unknown", ""})
        audio.PlayEffect(name);
    audio.PlayEffect("run", true);
    EXPECT_THAT(playing(), ElementsAre("", "flip", "run"));

    // The flip has ended and its source is reused for the coin, so the list does not grow. The run
    // was started with true and still plays after 3 seconds, until it is stopped by name.
    run(3);
    audio.PlayEffect("coin");
    EXPECT_THAT(playing(), ElementsAre("", "coin", "run"));
    audio.StopEffect("run");
    EXPECT_THAT(playing(), ElementsAre("", "coin", ""));
}

TEST_F(HelpersTest, SceneBehavioursAdjustTheirObjects) {
    addLevel().isColorSpaceGamma = true;
    const auto& light = build<Light2D>("{Light2D: {intensity: 4}, LightIntensityAdjuster: {}}");
    const auto& sprite =
        build<SpriteRenderer>("{position: [0, 1.234], SpriteRenderer: {}, PositionBasedSpriteOrder: {}}");
    const auto& road = build<RoadDisplayControl>("{RoadDisplayControl: {enemys: Pack, trans: Road}, children: [{name: "
                                                 "Road}, {name: Pack, children: [{name: A}]}]}");
    runFrames(2);
    // In gamma space the intensity is 4 to the power of 1/2.2, about 1.878.
    EXPECT_NEAR(light.intensity, 1.878f, 0.001f);
    // The order is the height times -100, cut to a whole number: 1.234 gives -123, so sprites
    // higher up are drawn behind lower ones.
    EXPECT_EQ(sprite.sortingOrder, -123);
    EXPECT_FALSE(road.trans->active());

    // The road stays hidden while the pack has a child; destroying the last one brings it back.
    road.enemys->child("A")->destroy();
    runFrames(2);
    EXPECT_TRUE(road.trans->active());
}

} // namespace
} // namespace korvanth
