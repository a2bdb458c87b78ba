/*
 * Drives a dialogue box through typing, key presses, queued parts, pauses, leaving effects and
 * guides shown once. The tests build a box from YAML, open a part by its key, move real time on
 * and read back the text, the images and the time scale. A scale of 0 means that some pause is
 * still held, and 1 that none is left. The last test turns to a speaker whose messages appear as
 * floating text.
 */
#include "ui/dialogue.h"

#include "engine/physics/collider.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "ui/npc_text_person.h"
#include "ui/ui_test.h"

namespace korvanth {
namespace {

// The constructor starts a level, so a test that calls `begin` has to call `startLevel` again
// before it builds another box.
class DialogueTest : public UiTest {
protected:
    DialogueTest() { startLevel(); }

    // `settings` become the last entries of the Dialogue mapping. When empty they leave a trailing
    // comma, which YAML allows. The part `talk` has an image index for each line, so its first
    // line belongs to Second and the next to First.
    static Dialogue& buildBox(const std::string& settings = "") {
        return build<Dialogue>(R"(
active: false
Text: {}
Dialogue: {currentText: ., nextKey: Return, charImages: [First, Second], jsonCharIdxs: '{"talk": [1, 0, 1]}',
           jsonTexts: '{"slow": ["甲，乙\n丙"], "talk": ["a", "b[end]", "c"], "x": ["x"], "y": ["y"], "empty": []}', )" +
                               settings + R"(}
children: [{name: First, Image: {}}, {name: Second, Image: {}}])");
    }

    static void open(Dialogue& box, const std::string& key) {
        box.startDialogue(key);
        runFrames(2);
    }

    /// Real seconds until the box reads so.
    static float secondsUntil(const Dialogue& box, const std::string& text) {
        // Counts calls of the condition, not frames. `runUntil` makes one call that ends its loop
        // and another for its result, so the time comes out two frames, about 0.03 s, above the
        // frames run. The caller's tolerance of 0.05 has to cover that.
        int frames = 0;
        EXPECT_TRUE(runUntil([&] { return ++frames, box.currentText->text == text; }, 3)) << text;
        return static_cast<float>(frames * frameSeconds);
    }
};

TEST_F(DialogueTest, TypesDuringItsPauseAndLingersAfterCommasAndLineBreaks) {
    Dialogue& box = buildBox();
    // Started without `open`, whose two frames would be missing from the first time measured.
    box.startDialogue("slow");
    EXPECT_EQ(Time::scale(), 0);
    // Each time counts from the text before it. A character takes about 0.08 s; a comma adds half
    // a second before the next one, and a line break a full second.
    for (const auto& [text, seconds] :
         {std::pair{"甲，", 0.08}, {"甲，乙", 0.58}, {"甲，乙\n", 0.08}, {"甲，乙\n丙", 1.08}})
        EXPECT_NEAR(secondsUntil(box, text), seconds, 0.05) << text;
}

TEST_F(DialogueTest, TheKeyFinishesALineBeforeItGoesOn) {
    Dialogue& box = buildBox();
    open(box, "slow");
    run(0.2f);
    // Left alone, the line would need about 1.8 s (0.08 + 0.58 + 0.08 + 1.08). It is complete
    // after 0.9 s because of this press, and the next one closes the box.
    press(Key::Return);
    run(0.7f);
    EXPECT_EQ(box.currentText->text, "甲，乙\n丙");
    press(Key::Return);
    EXPECT_FALSE(box.object().active());
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(DialogueTest, EachLineShowsItsSpeakerAndTheMarkerEndsThePart) {
    Dialogue& box = buildBox();
    const auto speakers = [&] { return std::pair(box.charImages[0]->isRunning(), box.charImages[1]->isRunning()); };
    open(box, "talk");
    EXPECT_EQ(speakers(), std::pair(false, true));
    press(Key::Return);
    EXPECT_EQ(speakers(), std::pair(true, false));
    // Waits for the whole line, since a press before that would merely complete it. The marker
    // stays in the text, and the line `c` is not reached.
    secondsUntil(box, "b[end]");
    press(Key::Return);
    EXPECT_FALSE(box.isOpen());
}

TEST_F(DialogueTest, PartsWaitTheirTurnUnderOnePause) {
    Dialogue& box = buildBox();
    // `x` opens at once, `missing` has no text and drops out, and `y` waits behind `x`. The pause
    // then holds across the change from `x` to `y`.
    for (const char* key : {"x", "missing", "y"})
        open(box, key);
    EXPECT_EQ(box.currentText->text, "x");
    press(Key::Return);
    EXPECT_EQ(box.currentText->text, "y");
    EXPECT_EQ(Time::scale(), 0);
    press(Key::Return);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(DialogueTest, NeverEndsAPauseThatIsNotItsOwn) {
    // This pause belongs to the game, so the scale has to stay 0 whatever the box does.
    game().PauseGame();
    for (const char* settings : {"", "needPause: false", "hideEffect: FadeOut"}) {
        Dialogue& box = buildBox(settings);
        for (const char* key : {"missing", "empty", "x"}) {
            open(box, key);
            // The view makes this compare the characters and not two pointers.
            EXPECT_EQ(box.isOpen(), key == std::string_view("x"));
            press(Key::Return);
            // With `x` the first press closes the box; this one and `hide` then meet a closed box
            // and must not release a pause again.
            press(Key::Return);
            box.hide();
            EXPECT_EQ(Time::scale(), 0) << settings << " " << key;
        }
    }
    game().ResumeGame();
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(DialogueTest, ABoxLeavesByItsEffectLettingThePointerThroughAndComesBackInPlace) {
    struct Case {
        const char* effect;
        Vec2 away;
        float alpha;
    };
    // `away` and `alpha` are where the box is heading. A slide keeps its alpha at 1 and a fade
    // keeps its place, so the other value shows the progress.
    for (const auto& [effect, away, alpha] : {Case{"SlideDown", {0, -100}, 1}, Case{"SlideLeft", {-100, 0}, 1},
                                              Case{"SlideRight", {100, 0}, 1}, Case{"FadeOut", {0, 0}, 0}}) {
        Dialogue& box = buildBox(fmt::format("hideEffect: {}", effect));
        const Rect& rect = Rect::of(box.object());
        const Vec2 rest = rect.anchoredPosition();
        const auto alphaNow = [&] { return box.object().component<CanvasGroup>()->alpha; };
        open(box, "x");
        press(Key::Return);
        EXPECT_FALSE(box.isOpen()) << effect;
        EXPECT_EQ(Time::scale(), 1) << effect;
        // The effect ends between 0.3 s and 0.4 s after closing. Here the box has to be at least
        // halfway, while the pause and the pointer were let go earlier.
        run(0.3f);
        EXPECT_TRUE(box.object().active()) << effect;
        EXPECT_FALSE(box.object().component<CanvasGroup>()->blocksRaycasts) << effect;
        EXPECT_GE((rect.anchoredPosition() - rest).length(), 0.5f * away.length()) << effect;
        EXPECT_LT(std::abs(alphaNow() - alpha), 0.5f) << effect;
        run(0.1f);
        EXPECT_FALSE(box.object().active()) << effect;

        // Opened again while it leaves, it stands where it stood.
        open(box, "x");
        press(Key::Return);
        run(0.2f);
        open(box, "y");
        EXPECT_TRUE(box.isOpen()) << effect;
        EXPECT_EQ(rect.anchoredPosition(), rest) << effect;
        EXPECT_EQ(alphaNow(), 1) << effect;
        EXPECT_TRUE(box.object().component<CanvasGroup>()->blocksRaycasts) << effect;
        // Long enough for the interrupted leaving to have run out, which must no longer switch the
        // box off.
        run(0.5f);
        EXPECT_TRUE(box.object().active()) << effect;
        // Otherwise this box would still be open, with its pause, when the next effect is tried.
        box.hide();
    }
}

TEST_F(DialogueTest, ABobbingSpeakerLeavesWithItsBoxAndComesBackInPlace) {
    Dialogue& box = build<Dialogue>(R"(
active: false
Text: {}
Dialogue: {currentText: ., nextKey: Return, hideEffect: SlideRight, enableCharImageMove: true, charImage: Portrait,
           charImageMoveOffset: 10, jsonTexts: '{"x": ["x"]}'}
children: [{name: Portrait, position: [20, 5], Image: {}}])");
    const Object& portrait = box.charImage->object();
    const Vec3 rest = portrait.localPosition();
    open(box, "x");
    // Closed as one bob ends and the next begins, so that the box slides away under both.
    run(2.4f);
    press(Key::Return);
    run(0.2f);
    // The position is local to the box, so the slide to the right must not show in it.
    EXPECT_NEAR(portrait.localPosition().x, rest.x, 0.01f);
    run(3);
    EXPECT_FALSE(box.object().active());
    EXPECT_NEAR((portrait.localPosition() - rest).length(), 0, 0.01f);
}

TEST_F(DialogueTest, AGuideIsShownOnceAlsoAcrossARestart) {
    EXPECT_TRUE(buildBox().startGuideDialogue("x", true));
    // The new start keeps the persistent folder, and with it the record of the guide already
    // shown.
    begin();
    startLevel();
    Dialogue& box = buildBox();
    EXPECT_FALSE(box.startGuideDialogue("x", true));
    EXPECT_FALSE(box.isOpen());
    EXPECT_TRUE(box.startGuideDialogue("x", false));
}

TEST_F(DialogueTest, AGuideThatWaitsItsTurnIsRecordedOnlyWhenShown) {
    Dialogue& first = buildBox();
    open(first, "y");
    // True here means that the guide was accepted, though it still waits behind `y`.
    EXPECT_TRUE(first.startGuideDialogue("x", true));
    EXPECT_FALSE(game().SaveManager->loadedSaveData.guideShowed.contains("x"));
    begin();
    startLevel();
    Dialogue& box = buildBox();
    open(box, "y");
    EXPECT_TRUE(box.startGuideDialogue("x", true)) << "the game ended before it was shown";
    press(Key::Return);
    EXPECT_EQ(box.currentText->text, "x");
    EXPECT_FALSE(box.startGuideDialogue("x", true));
}

TEST_F(DialogueTest, ASpeakerSaysItsMessagesInTurnWithARestBetween) {
    auto& speaker = build<NPCTextPerson>("{BoxCollider: {}, NPCTextPerson: {messages: [a, b], showTime: 1}}");
    Collider& visitor = build<Collider>("{name: Player, position: [9, 9], BoxCollider: {}}");
    std::string said;
    // The collisions come at 0.1, 2.1, 4.2 and 8.3 s. At 2.1 s `a` has gone but the rest is not
    // over, hence the dash. At 4.2 s it is the turn of `b`, and at 8.3 s the list begins again
    // with `a`.
    for (const float rest : {0.1f, 2.f, 2.1f, 4.1f}) {
        run(rest);
        speaker.OnCollide(visitor);
        const FloatingText& bubble = *game().UIManager->floatingTextManager->floatingTexts.at(0);
        said += bubble.active ? bubble.text->text : "-";
    }
    EXPECT_EQ(said, "a-ba");
}

} // namespace
} // namespace korvanth
