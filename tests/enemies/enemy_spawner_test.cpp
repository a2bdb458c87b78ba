/*
 * Runs EnemySpawner in a small arena and follows its wave lines from text to living, dead and
 * reused enemies. A line holds a count, weights for the enemy kinds joined by dashes, the seconds
 * until the next line and, if given, a place as x|y. Tests either let the spawner play its lines
 * by itself or switch autoStartSpawn off and call parseWave, parseWaveAndGenerateEnemy or
 * generateSingleEnemy directly. The later tests cover the pools that dead enemies return to, the
 * boss's entrance and spawning at fixed points, where limits and not lines decide how many come.
 */
#include "enemies/enemy_spawner.h"

#include "core/util.h"
#include "engine/math/random.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "support/arena_test.h"
#include "ui/dialogue.h"
#include "ui/ui_manager.h"

#include <set>

namespace korvanth {
namespace {

using main::Enemy;
using main::EnemySpawner;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class EnemySpawnerTest : public ArenaTest {
protected:
    /// Its templates are a chaser, a striker and an unarmed boss.
    static EnemySpawner& spawner(const std::string& settings) {
        // The YAML alias gives the easy list the same three templates as the normal one, so the
        // kinds have the same indexes at either difficulty: 0 chaser, 1 striker, 2 boss. The
        // weights "0-1" therefore pick the striker.
        return build<EnemySpawner>(fmt::format(
            R"({{name: Spawner,
                 main.EnemySpawner: {{_enemiesNormal: &all [$enemies/chaser, $enemies/striker, Boss enemy],
                                      _enemiesEasy: *all, {}}},
                 children: [{{name: Boss enemy, from: enemies/base, active: false, ParticleSystem: {{}},
                              main.Enemy: {{birthParticle: ., enableBoosCameraCutScene: true}}}}]}})",
            settings));
    }

    static void killAll() {
        for (Enemy* enemy : Object::findAll<Enemy>())
            hit(enemy->object(), 9999);
    }

    /// Plays on, killing whatever comes; the seconds until the level's portal shows, or -1.
    static float clearTime(float seconds) {
        game().showPortalWhenLevelFinishing = true;
        game().levelFinishedPortal = &build("{name: Portal, active: false}");
        // The clock starts when this is called, so the spawner has to be built just before. The
        // condition kills on each poll, so no enemy lives long enough to delay the end, and -1
        // lies far from any expected time.
        const float start = Time::now();
        const auto cleared = [] {
            killAll();
            return game().levelFinishedPortal->active();
        };
        return runUntil(cleared, seconds) ? Time::now() - start : -1;
    }
};

TEST_F(EnemySpawnerTest, ScalesCountsByTheDifficulty) {
    EnemySpawner& waves = spawner("autoStartSpawn: false");
    // The difficulty is a percentage and the result is cut: 3 at 150 is 4.5 and gives 4, 5 at 50
    // gives 2. Anything from 0 up to 1 is raised to 1, so a wave is never scaled away, while a
    // negative count stays as it is. A fifth field does not spoil the line.
    const std::tuple<int, const char*, int> cases[] = {
        {150, "3,1,1", 4}, {50, "5,1,1", 2}, {30, "1,1,1", 1}, {100, "0,1,1", 1}, {100, "-2,1,1,0|0,ignored", -2}};
    for (const auto& [difficulty, line, expected] : cases) {
        setDifficulty(difficulty);
        EXPECT_EQ(waves.parseWave(line).value().count, expected) << line;
    }
}

TEST_F(EnemySpawnerTest, RemembersThePlayersPositionForItself) {
    EnemySpawner& waves = spawner("autoStartSpawn: false");
    player().object().moveTo({1, 0.5f});
    // Plain px reads the player's place and stores nothing, while py_clearcache reads it and
    // stores it: 1 + 2 = 3 and 0.5 + 1 = 1.5. After the move px_cache is thus still 0 and py_cache
    // is 0.5. A second spawner has a memory of its own, so its py_cache is 0.
    EXPECT_THAT(waves.parseWave("1,1,0,px+2|py_clearcache+1")->pos, IsNear(3, 1.5, 0.001));
    player().object().moveTo({-1, -1});
    EXPECT_THAT(waves.parseWave("1,1,0,px_cache|py_cache")->pos, IsNear(0, 0.5, 0.001));
    EXPECT_THAT(spawner("autoStartSpawn: false").parseWave("1,1,0,scrr|py_cache")->pos, IsNear(3.2, 0, 0.001));
}

TEST_F(EnemySpawnerTest, ChoosesTheScriptOfTheLevelOrTheNearestBefore) {
    // Levels count from 1. Level 2 has a blank script and goes back to the first; 7 lies beyond
    // the list and passes over the empty fourth to the third. Levels below 1 take the first.
    const std::pair<int, const char*> cases[] = {{-3, "1,1,9"}, {0, "1,1,9"}, {2, "1,1,9"}, {3, "3,1,9"}, {7, "3,1,9"}};
    for (const auto& [level, line] : cases) {
        game().setCurrentLevel(level);
        EnemySpawner& waves = spawner(R"(wavesTexts: ["1,1,9", " ", "3,1,9", ""])");
        runFrames();
        EXPECT_THAT(waves.waves, ElementsAre(line)) << level;
    }
}

TEST_F(EnemySpawnerTest, RunsItsLinesInTimeFromTheGotoTag) {
    // The 9 enemies before the tag never come. The first wave after it arrives between 0.55 and
    // 0.7 s, and the striker 3 s later, which is the delay in the line "2,1,3".
    EnemySpawner& waves = spawner(R"(startDelay: 0.2, gotoTag: late, wavesText: "9,1,1\n#late\n2,1,3\n1,0-1,0,2|1")");
    run(0.55f);
    EXPECT_EQ(count<Enemy>(), 0);
    run(0.15f);
    EXPECT_EQ(count<Enemy>(), 2);
    EXPECT_EQ(waves.skipCount, 1);
    ASSERT_TRUE(runUntil([] { return count<Enemy>() == 3; }, 3));
    EXPECT_NEAR(Time::now(), 3.65, 0.06);
    EXPECT_THAT(waves.enemyInstances.back()->name(), HasSubstr("Striker"));
    EXPECT_THAT(waves.enemyInstances.back()->position(), IsNear(2, 1, 0.001));
}

TEST_F(EnemySpawnerTest, FinishesTheLevelAtTheSecondEmptyCheckAfterTheLastLine) {
    constexpr float startDelay = 2.1f;
    constexpr float portalDelay = 2;
    // Checks fall 5, 7, 9 and so on seconds after the start delay, and the second empty one
    // counts. With nothing left to come that is 7. With a last line at 10 s the checks at 11 and
    // 13 find it done, and after 42 s those at 43 and 45. The 60 s behind a last line are not
    // waited for.
    const std::pair<const char*, float> cases[] = {
        {R"(wavesText: "2,1,1")", 7},
        {R"(wavesText: "1,1,10\n1,1,60")", 13},
        {R"(wavesText: "1,1,60\n1,1,60\n#end", gotoTag: end)", 7},
        // The fallback waves come after 2, 12 and 42 seconds.
        {R"(wavesText: "---- nothing")", 45},
    };
    for (const auto& [settings, seconds] : cases) {
        // Each case needs a fresh arena, or the spawner of the case before would go on sending
        // enemies.
        enter("karnovel");
        spawner(settings);
        EXPECT_NEAR(clearTime(60), startDelay + seconds + portalDelay, 0.3) << settings;
    }
    EXPECT_EQ(game().killCount(), 8);
}

// The checks come 7.1 s after the start and then every 2 s. One finds the list empty; an enemy that arrives after it
// holds off the next two; the first empty check after its death is the second to count, and ends the level.
TEST_F(EnemySpawnerTest, AnEmptyCheckStillCountsAfterEnemiesCameBetween) {
    EnemySpawner& waves = spawner(R"(wavesText: "1,1,0")");
    game().showPortalWhenLevelFinishing = true;
    game().levelFinishedPortal = &build("{name: Portal, active: false}");
    run(2.5f);
    killAll();
    run(5);
    // By now 7.5 s have passed and the check at 7.1 s was empty. This enemy stands through the
    // checks at 9.1 and 11.1 s.
    waves.parseWaveAndGenerateEnemy("1,1,0,3|0");
    run(4.5f);
    ASSERT_THAT(waves.enemyInstances, SizeIs(1));
    killAll();
    const float killed = Time::now();
    ASSERT_TRUE(runUntil([] { return game().levelFinishedPortal->active(); }, 10));
    // Killed at about 12 s, so the next check at 13.1 s comes 1.1 s later, and the portal shows 2
    // s after that.
    EXPECT_NEAR(Time::now() - killed, 1.1f + 2, 0.3);
}

TEST_F(EnemySpawnerTest, ReportsAndSkipsMalformedLines) {
    // Among the less obvious ones are weights that are all zero, four weights for three kinds, a
    // place with only one coordinate and a count far beyond any wave. findFaults must see the same
    // faults as the run does.
    const std::vector<std::string> malformed{"x,1,1",     "1,1",      "1,,1",         "1,0-0,1",       "1,1-1-1-1,1",
                                             "1,1,never", "1,1,1,px", "1,1,1,b[0]|0", "2000000000,1,1"};
    EnemySpawner& waves = spawner("startDelay: 0");
    waves.waves = malformed;
    waves.waves.emplace_back("1,1,1");
    EXPECT_THAT(EnemySpawner::findFaults(waves), SizeIs(malformed.size()));
    // Bad lines cost no waiting time: the good line after nine of them still arrives within 0.6 s.
    // The errors keep the order of the lines and quote each one.
    run(0.6f);
    EXPECT_EQ(count<Enemy>(), 1);
    const std::vector<std::string> errors = takeErrors();
    ASSERT_THAT(errors, SizeIs(malformed.size()));
    for (std::size_t i = 0; i < errors.size(); ++i)
        EXPECT_THAT(errors[i], HasSubstr('"' + malformed[i] + '"'));
}

TEST_F(EnemySpawnerTest, AMangledLineIsEitherFoundByTheCheckOrRunsWithoutError) {
    EnemySpawner& waves = spawner("autoStartSpawn: false");
    // The fixed seed makes each run mangle the same 3000 lines, so a failure can be repeated.
    RandomSequence random(7);
    const std::string_view letters = ",-|+.#e09pxyb[ \xff";
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        // The starting line is valid and uses all four fields, so each slip hits something that
        // has a meaning. Replacing zero characters inserts one; longer stretches also shorten the
        // line.
        std::string line = "3,10-5-1,2.5,px+1|py_cache+2";
        for (int slips = random.range(1, 4); slips > 0; --slips)
            line.replace(random.range(0, static_cast<int>(line.size())), random.range(0, 3), 1,
                         letters[random.range(0, static_cast<int>(letters.size()))]);
        waves.waves = {line};
        if (EnemySpawner::findFaults(waves).empty())
            accepted += waves.parseWave(line).has_value();
    }
    // Both bounds guard the test itself: some mangled lines must still be valid, or parseWave
    // would never be tried, and most must not be, or the mangling would be too mild.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, 1500);
}

TEST_F(EnemySpawnerTest, PlacesEnemiesJustBeyondEveryEdgeOfTheView) {
    EnemySpawner& waves = spawner("autoStartSpawn: false, spawnAreaType: CameraEdge");
    std::set<std::pair<int, int>> sides;
    for (int i = 0; i < 40; ++i) {
        const Vec2 place = waves.generateSingleEnemy({1}, {})->position();
        EXPECT_TRUE(Util::isOutOfScreen(place, 0.19f) && !Util::isOutOfScreen(place, 0.21f));
        // Places lie 0.2 outside the view, at 3.4 to the sides or 2.0 above and below. Dividing by
        // slightly less and cutting gives 1 or -1 on an edge and 0 elsewhere, so each side yields
        // one pair, such as (1, 0). A corner would yield a fifth.
        sides.emplace(static_cast<int>(place.x / 3.399f), static_cast<int>(place.y / 1.999f));
    }
    EXPECT_THAT(sides, SizeIs(4));
}

TEST_F(EnemySpawnerTest, SortsAndPrunesFiveTimesASecondAtMost) {
    EnemySpawner& waves = spawner("autoStartSpawn: false");
    player().object().setActive(false);
    for (const char* line : {"1,1,0,3|0", "1,1,0,1|0", "1,1,0,2|0"})
        waves.parseWaveAndGenerateEnemy(line);
    // A copy in order of creation, at x 3, 1 and 2, since sorting rearranges the spawner's own
    // list.
    const std::vector<Ref<Object>> created = waves.enemyInstances;
    run(0.25f);
    hit(*created[2], 99);
    // 0.25 s after the start this call does its work: the dead enemy at 2 is dropped and the one
    // at 1 comes before the one at 3. The next call, 0.1 s later, is too soon and changes nothing,
    // although seen from x 9 the order would be reversed.
    waves.sortEnemiesByDistance({});
    run(0.1f);
    waves.sortEnemiesByDistance({9, 0, 0});
    EXPECT_THAT(waves.enemyInstances, ElementsAre(created[1].get(), created[0].get()));
}

TEST_F(EnemySpawnerTest, ExpectsTheWeightedLootOfItsLines) {
    EnemySpawner& waves = spawner(R"(autoStartSpawn: false, waves: ["8,3-1,1", "5,0-1,1"])");
    // Eight enemies weighted 3 to 1 are 6 of the first kind and 2 of the second: 6 * 2 + 2 * 10 =
    // 32. The second line adds 5 * 10, and a wave number past the end counts all lines.
    EXPECT_EQ(waves.getTotalStatUntilWave(1, {2, 10}), 32);
    EXPECT_EQ(waves.getTotalStatUntilWave(9, {2, 10}), 82);
}

TEST_F(EnemySpawnerTest, FillsThePoolsOneEnemyAtATime) {
    // A negative count brings no enemy, and its 999 s keep the next line from running, so whatever
    // waits in the pools was made ahead of need. The pools grow over time, and the chasers' grows
    // to 60 while the boss's has 10.
    EnemySpawner& waves = spawner(R"(startDelay: 1, waves: ["-1,1,999", "1,1,1"])");
    run(5.9f);
    EXPECT_EQ(waves.pools().waiting(0), 10u);
    run(75);
    EXPECT_EQ(waves.pools().waiting(0), 60u);
    EXPECT_EQ(waves.pools().waiting(2), 10u);
    EXPECT_EQ(count<Enemy>(), 0);
    // An enemy that the spawner did not make is refused by its pools.
    EXPECT_FALSE(waves.releaseEnemyToPool(build("{from: enemies/chaser}")));
}

TEST_F(EnemySpawnerTest, AReusedEnemyKeepsNothingOfItsLastLife) {
    EnemySpawner& waves = spawner("autoStartSpawn: false");
    run(4);
    // The enemy is caught in the middle of a strike, tinted and reversed, so that its first life
    // leaves as much behind as possible.
    waves.parseWaveAndGenerateEnemy("1,0-1,0,1.2|0");
    Enemy& enemy = *waves.enemyInstances[0]->component<Enemy>();
    const float speed = enemy.speedMultiple();
    ASSERT_TRUE(runUntil([&] { return enemy.striking; }, 3));
    enemy.tint(Color::blue);
    enemy.reverseDirection = true;
    hit(enemy.object(), 99);
    ASSERT_TRUE(runUntil([&] { return waves.pools().waiting(1) == 1; }, 3));

    waves.parseWaveAndGenerateEnemy("1,0-1,0,-3|0");
    // The same address shows that the pool handed back the first enemy and did not make another.
    ASSERT_THAT(waves.enemyInstances, ElementsAre(&enemy.object()));
    runFrames();
    EXPECT_TRUE(enemy.isAlive && !enemy.striking && !enemy.reverseDirection);
    EXPECT_EQ(enemy.hpPercent(), 1);
    // Compared exactly: a multiplier applied again on reuse would show here.
    EXPECT_EQ(enemy.speedMultiple(), speed);
    EXPECT_EQ(enemy.object().localScale().x, 1);
    EXPECT_EQ(enemy.spriteRenderer->color, Color::white);
    EXPECT_EQ(enemy.animator->currentClip(), "move");
    EXPECT_EQ(enemy.dropShadow->localScale().x, 1.25f);
    EXPECT_TRUE(runUntil([] { return player().hpPercent() < 1; }, 10));
}

TEST_F(EnemySpawnerTest, EveryEnemyHandedOutRunsOneSetOfRoutines) {
    for (const char* effect : {"None", "FadeIn"}) {
        enter("karnovel");
        EnemySpawner& waves = spawner(fmt::format(R"(waves: ["-1,1,999", "1,1,1"], spawnEffect: {})", effect));
        // The template itself is changed, before any copy is made, so each later enemy patrols
        // with a step of 0.5 s and a pause of 0.5 s. Three seconds are then 3 steps; a second set
        // of routines left running would add more.
        Enemy& model = *waves.enemies()[0]->component<Enemy>();
        model.enableChasing = false;
        model.enablePatrolling = true;
        model.each_patrol_duration = model.each_patrol_delay = 0.5f;

        for (const char* origin : {"new", "reused", "pre-created"}) {
            Object& enemy = *waves.generateSingleEnemy({1}, {});
            // With FadeIn the enemy is handed out inactive and wakes within about a second, so
            // counting may only start after that.
            EXPECT_EQ(enemy.active(), effect == std::string("None"));
            ASSERT_TRUE(runUntil([&] { return enemy.active(); }, 1.1f));
            int steps = 0;
            enemy.component<Enemy>()->patrolStepFinished.add(enemy, [&] { ++steps; });
            run(3);
            EXPECT_EQ(steps, 3) << origin << " " << effect;
            // The listener refers to this round's `steps`. The enemy goes back to the pool and may
            // be handed out again, so the listener has to be removed before the variable is gone.
            enemy.component<Enemy>()->patrolStepFinished.clear();
            hit(enemy, 99);
            ASSERT_TRUE(runUntil([&] { return !enemy.active(); }, 1));
            if (origin == std::string("reused"))
                run(0.6f);
        }
    }
}

TEST_F(EnemySpawnerTest, IntroducesABossInAPauseThatLastsUntilTheDialogueIsClosed) {
    game().UIManager = &build<UIManager>(R"({name: UIManager, UIManager: {dialogue: Box}, children: [{name: Box,
        active: false, Text: {}, Dialogue: {currentText: ., hideEffect: FadeOut, jsonTexts: '{"boss-start": ["Hm"]}'}}]})");
    player().object().moveTo({-5, 3});
    EnemySpawner& waves = spawner("autoStartSpawn: false");
    waves.parseWaveAndGenerateEnemy("1,0-0-1,0");
    Enemy& boss = *waves.enemyInstances[0]->component<Enemy>();
    EXPECT_THAT(boss.object().position(), IsNear(-4, 2, 0.001));
    // The entrance goes in stages. After 4.4 s the boss is still inactive. Then it is active but
    // not drawn, with time at scale 0 and the player held, and ten more seconds change nothing.
    run(4.4f);
    EXPECT_FALSE(boss.object().active());
    run(10);
    EXPECT_TRUE(boss.object().active() && !boss.spriteRenderer->enabled());
    EXPECT_TRUE(Time::scale() == 0 && !player().enableBehave);

    // Closing the dialogue lets time and the player go on once it has faded. The boss is drawn
    // about two seconds later but does not act yet, and chases only a second after that.
    game().UIManager->dialogue->hide();
    run(1.1f);
    EXPECT_TRUE(Time::scale() == 1 && player().enableBehave);
    run(2.1f);
    EXPECT_TRUE(boss.spriteRenderer->enabled() && !boss.enableBehave);
    run(1.2f);
    EXPECT_TRUE(boss.chasing);
}

TEST_F(EnemySpawnerTest, SpawnsAtNearbyFixedPointsUntilTheCapsAreFull) {
    EnemySpawner& points = spawner(R"(spawnType: FixedPosition, fixedPositionType: Normal, maxEnemiesCount: [2, 1],
        fixedPositions: [[3, 0], [3, 0], [5, 0]], fixedPositionPatrolPoints: [[[1, 0]]],
        samePositionMinAdjacentSpawnInterval: 3)");
    // Without the boss two kinds are left, matching the two limits in maxEnemiesCount. Switching
    // off the push keeps hits from moving the player, on whose place the choice of nearby points
    // depends.
    points._enemiesNormal.pop_back();
    player().enablePushWhenDamaged = false;
    run(6.5f);
    ASSERT_THAT(points.enemyInstances, SizeIs(1));
    EXPECT_THAT(points.enemyInstances[0]->component<Enemy>()->patrollingPoints, SizeIs(1));
    run(20);
    EXPECT_THAT(points.enemiesCount, ElementsAre(2, 1));
}

TEST_F(EnemySpawnerTest, DrawsFixedPointsFromTheTilesBetweenItsBorders) {
    build(R"({name: Floor, Tilemap: {cellSize: 1, origin: [1, 0], legend: {x: tiles/ground}, rows: "x x"},
              children: [{name: A, position: [0.5, 1.5]}, {name: B, position: [3.5, -0.5]}]})");
    const std::string settings = "spawnType: FixedPosition, enemyCount: 4, areaTilemap: /Floor, "
                                 "borderBottomRightPoint: /Floor/B, borderTopLeftPoint: /Floor/";
    // The first spawner has A and B as opposite corners and finds one tile, whose centre is (1.5,
    // 0.5), so all four enemies share that place. The second uses B for both corners: the area is
    // empty, and it reports that once instead of spawning.
    EnemySpawner& tiles = spawner(settings + "A");
    spawner(settings + "B");
    ASSERT_TRUE(runUntil([&] { return tiles.enemyInstances.size() == 4; }, 5));
    for (const Object* enemy : tiles.enemyInstances)
        EXPECT_THAT(enemy->position(), IsNear(1.5, 0.5, 0.001));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no tile")));
}

} // namespace
} // namespace korvanth
