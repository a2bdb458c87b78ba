// Beams, spell cards and the path slash borrow the level's light, its time and the player's safety, and must give them
// back.
#include "engine/render/light_2d.h"
#include "weapons/mouse_trail.h"
#include "weapons/weapons_test.h"

namespace korvanth {
namespace {

// Gives the level a global light and a volume profile, and notes their normal values where the
// game looks for them. Tests hand a weapon to the player through take and end with
// expectLevelRestored, which compares the level with those values.
class LightShowTest : public WeaponsTest {
protected:
    LightShowTest() {
        game->globalLight = &build<Light2D>("Light2D: {kind: Global}");
        game->globalLightOriginalIntensity = 1;
        game->mainVolumeProfile = VolumeProfile::load("main");
        // bloom reads the profile, so the profile has to be loaded before this line.
        game->originalBloomIntensity = bloom();
    }

    float bloom() const { return game->mainVolumeProfile.bloomIntensity(); }

    RangedWeapon& take(const std::string& weaponTemplate) {
        RangedWeapon& weapon = build<RangedWeapon>("from: weapons/" + weaponTemplate);
        weapon.setOwner(&player->object());
        // The owner is set before the first frame, so that the weapon already belongs to the
        // player when it starts to run.
        runFrames();
        return weapon;
    }

    void expectLevelRestored() const {
        EXPECT_EQ(game->globalLight->intensity, 1);
        EXPECT_EQ(bloom(), game->originalBloomIntensity);
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_FALSE(player->isImmune);
    }

    static void pointAt(float worldX) {
        // World x = 0 is at pixel 640 and a unit is 200 pixels wide, so 0.5 becomes 740. The
        // height stays at 360, which keeps the path on one level.
        Input::post(InputEvent::mouseMove({640 + worldX * 200, 360}));
        runFrames();
    }
};

TEST_F(LightShowTest, SpellCardsRestoreTheLevelWhetherTheyFinishOrAreCutShort) {
    for (const char* card : {"olvarent", "tressaly_gun", "final_pyrelance_beam"}) {
        for (const bool cutShort : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, cut short: {}", card, cutShort));
            RangedWeapon& weapon = take(card);
            weapon.NormalAttack();
            // After 1.3 s the card is in full swing, and the three checks make sure that there is
            // something to restore.
            run(1.3f);
            EXPECT_TRUE(player->isImmune);
            EXPECT_LT(game->globalLight->intensity, 1);
            EXPECT_GT(bloom(), game->originalBloomIntensity);
            if (cutShort)
                weapon.object().destroy();
            // A card left alone gets 6 s to play out. After a cut, 1.5 s have to be enough for the
            // light and the bloom to come back without the weapon.
            run(cutShort ? 1.5f : 6);
            expectLevelRestored();
        }
    }
}

TEST_F(LightShowTest, ABeamIsHarmlessUntilItsWarningIsOver) {
    const main::Enemy& target = addEnemy({2, 0});
    take("pyrelance_beam").NormalAttack();
    // The two looks, at 0.3 and 0.6 s, fall on either side of the end of the warning.
    run(0.3f);
    EXPECT_EQ(target.hitPoint(), 100);
    run(0.3f);
    EXPECT_LT(target.hitPoint(), 100);
}

TEST_F(LightShowTest, ABeamHoldsItsAimUntilItsRayIsOutOrItCanFireAgain) {
    // The window opens 0.35 s after the attack, and the ray is out 1.2 s after it.
    struct Case {
        float coolDown;
        float open;
        float closed;
    };
    // Whichever comes first ends the hold. With a cool-down of 3.8 it is the ray, between 1 and
    // 1.6 s; with 0.8 it is the weapon being ready again, between 0.6 and 1 s.
    for (const auto& [coolDown, open, closed] : {Case{3.8f, 1, 1.6f}, Case{0.8f, 0.6f, 1}}) {
        RangedWeapon& lantern = take("pyrelance_beam");
        lantern.setSwingCoolDown(coolDown);
        lantern.NormalAttack();
        run(open);
        EXPECT_TRUE(lantern.isSwing()) << coolDown;
        run(closed - open);
        EXPECT_FALSE(lantern.isSwing()) << coolDown;
        lantern.object().destroy();
        runFrames();
    }
}

TEST_F(LightShowTest, TheSealsFlyOutwardsInSlowMotion) {
    take("olvarent").NormalAttack();
    // The seals are measured from the moment time slows, and the distance is taken from the
    // origin.
    ASSERT_TRUE(runUntil([] { return Time::scale() < 1; }, 4));
    const FlamingSword& seal = *flying().front();
    const float radius = seal.object().position().length();
    run(0.5f);
    EXPECT_GT(seal.object().position().length(), radius + 0.3f);
}

TEST_F(LightShowTest, ThePathSlashStrikesEachEnemyOnceAndIgnoresPressesOutOfTurn) {
    const main::Enemy& target = addEnemy({1, 0});
    auto& slash = spawn<MouseTrail>("{from: weapons/path_slash, MouseTrail: {minStaminaToAttack: 3}}");
    // A press during a pause must not begin a path, so no point may be recorded.
    game->PauseGame();
    press(Key::MouseLeft);
    EXPECT_TRUE(slash.pathPoints.empty());
    game->ResumeGame();

    Input::post(InputEvent::keyDown(Key::MouseLeft));
    // The key stays down while the pointer passes x = 1 three times, yet the enemy may lose just 5
    // points. Time stands still for as long as the path is drawn.
    for (const float x : {0.5f, 1.5f, 0.5f, 2.f})
        pointAt(x);
    EXPECT_EQ(Time::scale(), 0);
    Input::post(InputEvent::keyUp(Key::MouseLeft));
    runFrames();
    // This press comes while the slash is still being carried out, and must not start another.
    Input::post(InputEvent::keyDown(Key::MouseLeft));
    runFrames();
    EXPECT_FALSE(slash.started);

    run(2);
    EXPECT_EQ(target.hitPoint(), 95);
    // The enemy lives on with 95 points, so this counter goes up for a strike and not just for a
    // kill.
    EXPECT_EQ(slash.successiveKillCount, 1);
    EXPECT_NEAR(player->object().position().x, 2, 0.01);
    expectLevelRestored();
}

} // namespace
} // namespace korvanth
