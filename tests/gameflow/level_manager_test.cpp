/*
 * Checks how level settings are read from JSON and chosen by game mode, and how an experience
 * table turns points into levels. The first two tests run a frame after building, so that the
 * configuration is parsed before they look at it.
 */
#include "gameflow/level_manager.h"

#include "app/components.h"
#include "gameflow/experience_table.h"
#include "support/world_test.h"

namespace korvanth {
namespace {

using testing::ElementsAre;
using testing::Pair;

class LevelManagerTest : public WorldTest {
protected:
    LevelManagerTest() {
        registerAllComponents(registry);
        begin();
    }
};

TEST_F(LevelManagerTest, TheGameModeSelectsItsLevels) {
    auto& levels = build<main::LevelManager>(R"(
main.LevelManager:
  levelsConfigText: >
    [{"gameMode": "Default", "levels": [{}, {}]},
     {"gameMode": "default", "levels": [{"rows": 5, "name": "一", "holes": [1, 2]}]}])");
    runFrames();
    ASSERT_EQ(levels.levelsConfig.size(), 1u);
    // Values are kept as text whatever their JSON type, and keys come out sorted.
    EXPECT_THAT(levels.levelsConfig[0], ElementsAre(Pair("holes", "[1,2]"), Pair("name", "一"), Pair("rows", "5")));

    // Case matters but surrounding spaces do not. An unknown mode gives two levels, the same as
    // the mode set just before it.
    const std::pair<std::string, std::size_t> modes[] = {{"Default", 2}, {"unknown", 2}, {" default ", 1}};
    for (const auto& [mode, count] : modes) {
        levels.setGameMode(mode);
        EXPECT_EQ(levels.levelsConfig.size(), count) << mode;
    }
}

TEST_F(LevelManagerTest, ABrokenConfigurationIsFoundAndGivesNoLevels) {
    const auto& levels = build<main::LevelManager>("main.LevelManager: {levelsConfigText: '[{'}");
    runFrames();
    // Takes the error logged at the start, so check must find the fault by itself.
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(main::LevelManager::check(levels).size(), 1u);
    EXPECT_TRUE(levels.levelsConfig.empty());
}

TEST(ExperienceTable, TheLastEntryIsNeverNeeded) {
    const ExperienceTable table = ExperienceTable::parse("10\n# note\n20\n30");
    // Entries are the cost of each level, so the thresholds are 10 and 10 + 20 = 30. The last
    // entry opens no level: 9999 points stay at 3.
    for (const auto& [experience, level] : {std::pair{-5, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 3}, {9999, 3}})
        EXPECT_EQ(table.levelFor(experience), level) << experience;
    EXPECT_EQ(table.experienceToFinish(0), 0);
    // Past the table's end the sum stops at 10 + 20 + 30.
    EXPECT_EQ(table.experienceToFinish(4), 60);
    EXPECT_EQ(ExperienceTable().levelFor(50), 1);
    EXPECT_THROW(ExperienceTable::parse("10\nmany"), std::invalid_argument);
}

} // namespace
} // namespace korvanth
