/*
 * Opens the skill panel in a paused arena and checks what a choice leaves behind. Tests get their
 * panel from open(), which pauses the game before it activates the panel, and expectClosed() asks
 * for the reverse: no buttons, a time scale of 1 and the heartbeat back. A tap, an empty pool and
 * skipped waves must all end in that state. The first test also follows the chosen skill into the
 * player's list, the icon row and the report to a loopback server.
 */
#include "progression/choose_skill_panel.h"

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/skill.h"
#include "progression/skill_displays.h"
#include "support/arena_test.h"
#include "support/loopback_server.h"

namespace korvanth {
namespace {

using testing::SizeIs;

class ChooseSkillPanelTest : public ArenaTest {
protected:
    static ChooseSkillPanel& open(const std::string& yaml = "{from: hub/skill_panel}") {
        ChooseSkillPanel& panel = build<ChooseSkillPanel>(yaml);
        game().PauseGame();
        panel.object().setActive(true);
        return panel;
    }

    static void expectClosed(const ChooseSkillPanel& panel) {
        runFrames();
        EXPECT_FALSE(panel.object().active());
        EXPECT_THAT(panel.object().componentsInChildren<SkillButton>(), SizeIs(0));
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_TRUE(game().heartbeatEnabled);
    }
};

TEST_F(ChooseSkillPanelTest, AChoiceIsLearnedShownAndReported) {
    LoopbackServer server;
    options.server = server.address();
    enter("karnovel");
    game().networkingEnabled = true;
    game().hpLosed = 12;
    auto& row = build<CurrentSkillsIconPanel>("{CurrentSkillsIconPanel: {player: /Player, iconTemplate: $ui/icon}}");
    runFrames();
    ChooseSkillPanel& panel = open();
    ASSERT_THAT(panel.skillButtons, SizeIs(3));
    EXPECT_FALSE(game().heartbeatEnabled);

    // Copied before the tap, because the buttons are gone once the panel has closed.
    const Sprite icon = panel.skillButtons[1]->component<SkillButton>()->icon->sprite;
    panel.skillButtons[1]->component<Button>()->onClick();
    expectClosed(panel);
    ASSERT_THAT(player().skills, SizeIs(1));
    ASSERT_THAT(row.currentSkillsIcons, SizeIs(1));
    EXPECT_EQ(row.currentSkillsIcons[0]->sprite, icon);

    // Frames run until a request has arrived. Button 1 was tapped, so the chosen name must stand
    // second of the three shown, with %2C as the encoded comma; hpLosed is the 12 set above.
    const auto isReported = [&] { return !server.requests().empty(); };
    runUntil(isReported, 600);
    EXPECT_THAT(server.awaitRequests(1), testing::Contains(testing::ContainsRegex(fmt::format(
                                             "/chooseSkill.*shownSkillsText=[a-z_]+%2C{0}%2C[a-z_]+%2C&chosenSkill={0}"
                                             "&realHpRestored=0&hpLosed=12",
                                             player().skills[0].skillName))));
}

TEST_F(ChooseSkillPanelTest, OffersNoSkillTwiceAndNoneWithoutWeight) {
    ChooseSkillPanel& panel = open();
    ChooseSkillPanel::SkillList candidates;
    // Three are drawn and taken out of the list, so even the two with 0.01 must go beside the 999.
    // Drawing one twice would leave more than the weightless candidate behind.
    for (const float weight : {999.f, 0.f, 0.01f, 0.01f})
        candidates.push_back({{.skillName = "max_hp", .genWeight = weight}});
    panel.ShowSkills(candidates);
    EXPECT_THAT(candidates, testing::ElementsAre(testing::Field(&Skill::genWeight, 0)));
}

TEST_F(ChooseSkillPanelTest, ClosesAndResumesWithNothingToOffer) {
    // This edition's skill pool is empty, so the panel has no button to show.
    enter("tembrel");
    expectClosed(open());
}

TEST_F(ChooseSkillPanelTest, ChoosesByItselfWhileWavesAreSkipped) {
    // No button is tapped here, yet one skill must be learned.
    build("{main.EnemySpawner: {autoStartSpawn: false, skipCount: 2}}");
    expectClosed(open());
    EXPECT_THAT(player().skills, SizeIs(1));
}

TEST_F(ChooseSkillPanelTest, SqueezesItsButtonsOnAWideMobileScreen) {
    game().isMobile = true;
    const ChooseSkillPanel& panel = open("{active: false, ChooseSkillPanel: {buttonTemplate: $hub/skill_button}}");
    const Rect& last = Rect::of(*panel.skillButtons.at(2));
    EXPECT_EQ(last.size(), (Vec2{400, 80}));
    EXPECT_THAT(last.anchoredPosition(), IsNear(0, -295, 0.01));
}

} // namespace
} // namespace korvanth
