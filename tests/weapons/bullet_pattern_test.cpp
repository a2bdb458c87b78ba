/*
 * Plays bullet scripts through real weapons and checks the salvo, the weapon, its owner and the
 * level afterwards. A script is text with one line per attack, each line a comma-separated list of
 * commands that take effect from left to right. It is checked once when the weapon cuts it into
 * lines and carried out later, when an attack reaches a line, so faults can surface at either
 * moment. Bullets of earlier attacks stay in the weapon's cacheBullets, which later commands
 * address as b[0] and so on. Tests with tables open a new level or make a new weapon per case to
 * keep such leftovers apart.
 */
#include "enemies/enemy_spawner.h"
#include "engine/math/random.h"
#include "engine/system/text.h"
#include "weapons/position_sampler.h"
#include "weapons/weapons_test.h"

namespace korvanth {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Matcher;
using testing::StartsWith;

class BulletPatternTest : public WeaponsTest {
protected:
    /// The bullets that one more attack adds.
    static int countFired(RangedWeapon& gun) {
        // The weapon keeps adding to this list, so it is emptied first and its size is then this
        // attack's count alone.
        gun.cacheBullets.clear();
        gun.NormalAttack();
        return static_cast<int>(gun.cacheBullets.size());
    }
};

// Taking the member as a template argument yields a plain function, which fits the table's
// function pointer. The cast lets whole numbers and flags share a column of floats with the rest,
// true being 1.
template <auto Field>
float field(const FlamingSword& bullet) {
    return static_cast<float>(bullet.*Field);
}

TEST_F(BulletPatternTest, CommandsShapeTheSalvo) {
    using B = FlamingSword;
    struct Case {
        const char* line;
        float (*read)(const B&);
        std::vector<float> expected;
    };
    // Angles fan out evenly around the start offset: three bullets at 20 give -20, 0 and 20, and
    // two at 10 around 90 give 85 and 95. Skipped indexes leave a gap and do not close the fan, so
    // four bullets around 10 with the middle two left out keep -12.5 and 32.5. Equal ends such as
    // 40|40 make a random range certain. Offset commands append to one list, which starts over
    // when it runs out. A per-bullet random command appends as many entries as the count read so
    // far, so bc before or after it gives 1, 1, 5 or 1, 5.
    const Case cases[] = {
        {"", heading, {0}},
        {" bc = 3 , sba=20,,unknown=1,", heading, {-20, 0, 20}},
        {"instantBulletCount=2,siblingBulletAngle=10,rotationStartOffset=90", heading, {85, 95}},
        {"bc=4,skipIndexes=1|2,rso=10", heading, {-12.5f, 32.5f}},
        {"randrso=40|40", heading, {40}},
        {"randomRotationStartOffset=7|7|99", heading, {7}},
        {"weaponAutoTarget=TRUE,useRelativeTargetPosition=true,targetPosition=-1|1", heading, {135}},
        {"weaponAutoTarget=false,useRelativeTargetPosition=true,targetPosition=-1|1", heading, {0}},
        {"bc=3,sba=0,oo=0.5|-0.5", [](const B& b) { return b.object().position().y; }, {0.5f, -0.5f, 0.5f}},
        {"bc=3,orthogonalOffsets=1,randoo=2|2,randomOrthogonalOffset=3|3", field<&B::orthogonalOffset>, {1, 2, 3}},
        {"bc=2,eachrandoo=1|1,bc=3,oo=5", field<&B::orthogonalOffset>, {1, 1, 5}},
        {"eachBulletRandomOrthogonalOffset=1|1,bc=2,oo=5", field<&B::orthogonalOffset>, {1, 5}},
        {"bc=4,fo=1,forwardOffsets=2,randfo=3|3,randomForwardOffset=4|4", field<&B::forwardOffset>, {1, 2, 3, 4}},
        {"bc=4,speedRatio=0.5,randspdr=2|2,randomSpeedRatio=3|3", field<&B::speedRatio>, {0.5f, 2, 3, 0.5f}},
        {"bc=2,x_acc_speed=0.1|0.2", field<&B::x_acc_speed>, {0.1f, 0.2f}},
        {"y_acc_speed=-1", field<&B::y_acc_speed>, {-1}},
        {"x_max_speed=2", field<&B::x_max_speed>, {2}},
        {"y_max_speed=3", field<&B::y_max_speed>, {3}},
        {"bounce=4", field<&B::bounce>, {4}},
        {"bncOnBd=true", field<&B::enableBounceOnScreenBorder>, {1}},
        {"bounceOnBorder=true", field<&B::enableBounceOnScreenBorder>, {1}},
        {"bc=5,bsi=0.1", field<&B::speedRatio>, {1}},
        {"bc=5,bulletSpacingInterval=0.1", field<&B::speedRatio>, {1}},
        {"bc=-1", heading, {}},
    };
    for (const Case& test : cases) {
        // The new level clears away the bullets of the case before, which would otherwise be read
        // along with the new ones.
        openLevel();
        fire(arm(), test.line);
        EXPECT_THAT(each(test.read), areNear(test.expected)) << test.line;
    }
    // Ignored while playing, but told when the pattern is cut.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(R"(no key "unknown")")));
}

TEST_F(BulletPatternTest, CommandsSteerEarlierBullets) {
    struct Case {
        const char* line;
        float (*read)(const FlamingSword&);
        std::vector<float> expected;
    };
    // Two bullets stand at (-2, 1) and (-2, -1), both aimed along +x.
    const Case cases[] = {
        {"all_cache_speedRatio=2|3", field<&FlamingSword::speedRatio>, {2, 3}},
        {"all_cache_refreshTargetPosition", heading, {-26.565f, 26.565f}},
        {"all_cache_refreshTargetPosition,all_cache_inverseDirection=true", heading, {153.435f, -153.435f}},
        {"all_cache_targetPosition=b[0]|b[0]", [](const FlamingSword& b) { return b.direction().y; }, {0, 1}},
        {"all_cache_targetPosition=b[0]+2|b[0]", heading, {0, 45}},
        {"destroyBullet=b[0]", field<&FlamingSword::orthogonalOffset>, {-1}},
        {"clear_cache,all_cache_speedRatio=2", field<&FlamingSword::speedRatio>, {0, 0}},
    };
    // Aimed at the origin from (-2, 1), a bullet turns to atan2(-1, 2) = -26.565 degrees, and the
    // inverse adds 180 to make 153.435. With b[0]+2|b[0] the target is (0, 1), level with the
    // first bullet and at 45 degrees from the second. A bullet told to aim at its own place keeps
    // its heading. After clear_cache the bullets still fly, but commands no longer reach them.
    for (const Case& test : cases) {
        openLevel();
        RangedWeapon& gun = armEnemy();
        fire(gun, "bc=2,sba=0,oo=1|-1,speedRatio=0");
        // A count of 0 lets the commands run without adding bullets, so the two earlier ones are
        // all that is read.
        fire(gun, std::string("bc=0,") + test.line);
        EXPECT_THAT(each(test.read), areNear(test.expected)) << test.line;
    }
}

TEST_F(BulletPatternTest, CommandsChangeTheWeaponAndItsOwner) {
    RangedWeapon& gun = armEnemy("swingCoolDown: 2, alternateBulletsOnEachAttack: false");
    gun.bullets = {gun.bullet, &mould("{name: Other, FlamingSword: {destroyDelay: 7}}")};
    // Read before a command changes it, so that the reset can be compared with the owner's own
    // speed.
    const float speed = enemy->baseSpeedMultiple();

    // The index wraps round the two moulds, 3 becoming 1, hence the delay of 7. An offset after px
    // or py is added only when it follows a plus sign, so py-5 leaves the y at the player's 0.
    fire(gun, "cd=0.3,currentBulletIdx=3,refreshTargetPosition=false,ownerMoveSpeed=2,ownerPos=px+1|py-5");
    EXPECT_FLOAT_EQ(gun.swingCoolDown(), 0.3f);
    EXPECT_THAT(each(field<&FlamingSword::destroyDelay>), ElementsAre(7));
    EXPECT_FALSE(gun.refreshTargetPosition);
    EXPECT_EQ(enemy->baseSpeedMultiple(), 2);
    EXPECT_EQ(enemy->object().position(), (Vec3{1, 0, 0}));

    // The cached position is a stored copy. Moving the gun and resetting its cool-down leave it at
    // (-2, 0), until a command asks for the update.
    gun.object().moveTo({1, 1});
    fire(gun, "resetcd");
    EXPECT_EQ(gun.swingCoolDown(), 2);
    EXPECT_EQ(gun.cachePosition, (Vec3{-2, 0, 0}));
    fire(gun, "resetOwnerMoveSpeed,update_weapon_cache_position");
    EXPECT_EQ(enemy->baseSpeedMultiple(), speed);
    EXPECT_EQ(gun.cachePosition, (Vec3{1, 1, 0}));
}

TEST_F(BulletPatternTest, CommandsPutGunsItemsAndEnemiesIntoTheLevel) {
    RangedWeapon& gun = armEnemy();
    enemy->createGuns = {&mould("{name: Extra, active: false, RangedWeapon: {}}")};
    gun.showItems = {&mould("{name: Mark}")};
    auto& spawner = build<main::EnemySpawner>(
        "{name: Spawner, main.EnemySpawner: {startDelay: 99, _enemiesNormal: [$enemies/chaser]}}");
    game->spawners = {&spawner};
    // This bullet stands still at (-2, 0) with a rotation of 30 and serves as b[0] below. The
    // extra gun thus appears at x = -2 - 0.5 = -2.5 and takes over the 30 degrees.
    fire(gun, "rso=30,speedRatio=0");

    fire(gun, "createGunIndex=0,createGunPosition=b[0]-0.5|1,createGunRotation=b[0],destroyCreatedGunDelay=0.5,"
              "showItem=1|2|0.5,spawnerSpawn=2$1$0$1|1");
    // Both objects are found while they exist. The references turn false once the objects are
    // destroyed, which is how their half second of life is checked below.
    const Ref<Object> extra = Object::find("Extra(Clone)");
    const Ref<Object> mark = Object::find("Mark(Clone)");
    EXPECT_EQ(extra->position(), (Vec3{-2.5f, 1, 0}));
    EXPECT_NEAR(extra->rotation(), 30, 0.01);
    EXPECT_EQ(extra->component<Weapon>()->owner(), &enemy->object());
    EXPECT_EQ(mark->position(), (Vec3{1, 2, 0}));
    run(0.6f);
    EXPECT_FALSE(extra || mark);
    EXPECT_EQ(spawner.enemyInstances.size(), 2u);
}

TEST_F(BulletPatternTest, LinesAdvanceUntilNoopAndAWaitingLineRunsAgain) {
    // The comment line is passed over, so the first attack fires three. The blank line and the
    // dashes together account for one attack with the default single bullet. The script then stays
    // on noop, which fires nothing, and bc=9 is not reached.
    RangedWeapon& gun = arm("fullModeText: \"# three\\nbc=3\\n\\n----\\nnoop\\nbc=9\"");
    for (const int expected : {3, 1, 0, 0})
        EXPECT_EQ(countFired(gun), expected);

    // A line is left only after its wait is over, so the attack at 0.5 s starts the same line a
    // second time. Both then deliver two bullets, 2 + 2 = 4; had the second attack moved on, it
    // would have brought five.
    RangedWeapon& slow = arm("fullModeText: \"wait=1,bc=2\\nbc=5\\nbc=7\", bulletSpeed: 0.1");
    slow.NormalAttack();
    run(0.5f);
    EXPECT_EQ(countFired(slow), 0);
    run(1.1f);
    EXPECT_EQ(slow.cacheBullets.size(), 4u);
}

TEST_F(BulletPatternTest, StagesChooseTheScriptAndAStagePastTheListUsesTheLast) {
    RangedWeapon& gun = armEnemy("stageModesText: [\"bc=1\\n----\\nbc=2\", \"bc=3\\nbc=4\"]");
    EXPECT_EQ(countFired(gun), 1);
    // Stage 5 is past the list of two scripts and takes the last. The line number carries over
    // from the first script, so the attack plays the second line, bc=4.
    enemy->currentStageIdx = 5;
    EXPECT_EQ(countFired(gun), 4);
}

TEST_F(BulletPatternTest, ARandomBlockPlaysToItsEndAndAnEmptyOneIsDrawnAgain) {
    RangedWeapon& gun = armEnemy("randomSampleMode: true, stageModesText: [\"----\\nbc=4\\n----\\nbc=2\\nbc=3\"]");
    std::string played;
    for (int i = 0; i < 40; ++i)
        played += std::to_string(countFired(gun));
    // The 1 comes from the empty block, which fires the default single bullet. 2 and 3 belong to
    // one block and must stay together, except that the fortieth attack may end the run between
    // them.
    EXPECT_THAT(played, testing::MatchesRegex("(1|4|23)+2?"));
    EXPECT_THAT(played, testing::ContainsRegex("1.*4.*23"));
}

TEST_F(BulletPatternTest, ABadCommandFailsWhenReachedAndTheLineStays) {
    // The text alone shows these to be wrong, so each is reported when the script is cut. After
    // b[0] a negative offset is written with a bare minus, and +-1 is refused, whereas px and py
    // take it.
    const std::string malformed[] = {"bc",
                                     "bc=1.5",
                                     "bc=1=2",
                                     "bc=99999999",
                                     "oo=1|x",
                                     "randrso=1",
                                     "bncOnBd=yes",
                                     "ownerPos=px",
                                     "cd=soon",
                                     "timeScale=0",
                                     "showItem=1|2",
                                     "ownerPos=b[0]+-1|0",
                                     "destroyBullet=0"};
    // These read well but cannot be carried out by this weapon, for instance because it has fired
    // no bullet yet, so the check in advance stays silent.
    const std::string impossible[] = {"destroyBullet=b[0]", "ownerMoveSpeed=1", "showItem=1|2|3", "spawnerSpawn=1$1$1",
                                      "createGunPosition=position_sampler"};
    const auto expectFailure = [this](const std::string& command, std::size_t checkReports) {
        RangedWeapon& gun = arm();
        // The cool-down shows how far the line got: 5 means that the command before the bad one
        // took effect and the one after it did not. The index stays at 0, so the next attack would
        // try the same line again.
        fire(gun, "cd=5," + command + ",cd=6\nbc=1");
        // Told once when the pattern is cut, with its line, and again when a salvo reaches it.
        const Matcher<std::string> told = HasSubstr('"' + command + '"');
        if (checkReports > 0)
            EXPECT_THAT(takeErrors(), ElementsAre(AllOf(StartsWith("line 1: "), told), told));
        else
            EXPECT_THAT(takeErrors(), ElementsAre(told));
        EXPECT_EQ(gun.swingCoolDown(), 5) << command;
        EXPECT_EQ(gun.currentModeIndex, 0) << command;
        EXPECT_EQ(findPatternFaults(command).size(), checkReports) << command;
    };
    for (const std::string& command : malformed)
        expectFailure(command, 1);
    for (const std::string& command : impossible)
        expectFailure(command, 0);
    EXPECT_TRUE(flying().empty());
    EXPECT_THAT(findPatternFaults("# note\nbc=1,\n----\nsbaa=3"),
                ElementsAre(AllOf(Field(&ScriptFault::line, 3),
                                  Field(&ScriptFault::message, HasSubstr(R"("sbaa" (did you mean "sba"?))")))));
}

TEST_F(BulletPatternTest, ScreenBottomHoldsTheWeaponUntilABulletArrivesOrTheLastIsGone) {
    game->screenBottomRightPosition.y = -1.8f;
    RangedWeapon& gun = arm();
    // While the weapon waits its cool-down reads 999, and 0 sets it free. A downward shot ends the
    // wait by reaching y = -1.8. An upward one cannot arrive, so the wait ends when it is gone.
    fire(gun, "cd=screenbottom,rso=-90");
    run(0.2f);
    EXPECT_EQ(gun.swingCoolDown(), 999);
    run(0.4f);
    EXPECT_EQ(gun.swingCoolDown(), 0);

    fire(gun, "cd=screenbottom,rso=90");
    EXPECT_TRUE(runUntil([&] { return gun.swingCoolDown() == 0; }, 2));

    fire(gun, "cd=screenbottom,bc=2,rso=90");
    ASSERT_EQ(flying().size(), 2u);
    flying().front()->object().destroy();
    run(0.3f);
    EXPECT_EQ(gun.swingCoolDown(), 999) << "the other may still arrive";
    flying().front()->object().destroy();
    run(0.2f);
    EXPECT_EQ(gun.swingCoolDown(), 0);
}

TEST_F(BulletPatternTest, SlowMotionEndsByCommandByWatchdogAndWithTheWeapon) {
    RangedWeapon& gun = armEnemy();
    // The order matters: the last ending destroys the gun that the earlier ones still fire.
    const std::function<void()> endings[] = {
        [&] { fire(gun, "bc=0,timeScale=1"); },
        [&] { run(13); },
        [&] { gun.object().destroy(); },
    };
    for (const auto& end : endings) {
        // The second value does not replace the first, and 0.5 holds although 2 comes after it.
        fire(gun, "bc=0,timeScale=0.5,timeScale=2");
        EXPECT_EQ(Time::scale(), 0.5f);
        end();
        runFrames();
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_EQ(game->currentExecutingChangeTimescaleItems.size(), 0u);
    }
}

TEST_F(BulletPatternTest, PositionsNameTheViewThePlayerAndARememberedPlace) {
    RangedWeapon& gun = arm();
    const auto at = [&](std::string_view text) {
        const Vec3 point = gun.parseGeneralPosition({text, PositionExpression::Syntax::BulletPattern});
        return std::vector{point.x, point.y};
    };
    player->object().moveTo({1, 2});
    // A third part is ignored, as are letters after a view edge such as scrl. With the player at
    // (1, 2), px-2 stays 1 because the minus is not read as an offset, while py+-1 gives 1.
    EXPECT_THAT(at("3|-4.5|ignored"), areNear({3, -4.5f}));
    EXPECT_THAT(at("scrlxyz|scrt"), areNear({-3.2f, 1.8f}));
    EXPECT_THAT(at("scrr|scrb"), areNear({3.2f, -1.8f}));
    EXPECT_THAT(at("px-2|py+-1"), areNear({1, 1}));
    // This stores the player's place as well as returning it, and the offset is added to the y but
    // not to the x. After the player has moved, the cached forms still start from (1, 2), giving 1
    // and 2 + 2 = 4.
    EXPECT_THAT(at("px_clearcache+5|py_clearcache+1"), areNear({1, 3}));
    player->object().moveTo({9, 9});
    EXPECT_THAT(at("px_cache|py_cache+2"), areNear({1, 4}));

    gun.positionSamplers = {&spawn<PositionSampler>("PositionSampler: {points: [[4, 0], [4, 6]], yRandomRange: 1}")};
    EXPECT_THAT(at("position_sampler"), areNear({4, 7}));
    for (const char* text : {"b[0]|0", "position_sampler", "py|px", "px+|0"})
        EXPECT_THROW(PositionExpression(text, PositionExpression::Syntax::Wave), std::invalid_argument) << text;
}

TEST_F(BulletPatternTest, MangledScriptsOnlyLogErrors) {
    const std::vector<std::string> keys =
        split("bc sba rso randrso bsi oo eachrandoo fo skipIndexes speedRatio x_acc_speed y_max_speed bounce bncOnBd "
              "currentBulletIdx createGunIndex createGunPosition createGunRotation cd ownerPos ownerMoveSpeed showItem "
              "all_cache_speedRatio all_cache_inverseDirection all_cache_targetPosition destroyBullet wait timeScale",
              ' ');
    const std::vector<std::string> values =
        split("0 1 3 -1 0.5 1e38 -1e38 1e-38 2147483647 -2147483648 nan true b[0] b[-1] b[ px+1e38 scrt | = \xff", ' ');
    RangedWeapon& gun = armEnemy("maxAllowAttackDistance: 1e38");
    gun.bullets = {gun.bullet, gun.bullet};
    for (int round = 0; round < 6000; ++round) {
        std::string line;
        for (int i = Random::range(1, 4); i > 0; --i)
            line += Random::pick(keys) + "=" + Random::pick(values) +
                    (Random::value() < 0.4f ? "|" + Random::pick(values) : "") + ",";
        // A line that cannot even be read stops early, and would only fill the log.
        if (!findPatternFaults(line).empty())
            continue;
        // An earlier line may have moved the owner or changed the time scale. Both are put back so
        // that one round does not shape the next.
        enemy->object().moveTo({-2, 0});
        fire(gun, line);
        Time::setScale(1);
    }
    // The rounds themselves expect nothing beyond returning. Errors must have been logged, which
    // shows that some lines passed the check in advance and failed while playing.
    EXPECT_FALSE(takeErrors().empty());
}

} // namespace
} // namespace korvanth
