/*
 * Checks where EnemyGroup places the copies of its template, how the formation moves and when it
 * goes away. form builds a group whose template is its own inactive child and runs the first
 * frames, so the copies exist when a test looks at them. Places are compared as local positions,
 * relative to the group.
 */
#include "enemies/enemy_group.h"

#include "support/arena_test.h"

namespace korvanth {
namespace {

class EnemyGroupTest : public ArenaTest {
protected:
    /// Three units left of the player.
    static EnemyGroup& form(const std::string& settings) {
        // The settings are pasted into the component's map, so they must be a comma-separated list
        // of YAML pairs. The doubled braces are fmt's way of writing single ones.
        EnemyGroup& group =
            build<EnemyGroup>(fmt::format("{{position: [-3, 0], EnemyGroup: {{enemyTemplate: Wisp enemy, {}}}, "
                                          "children: [{{name: Wisp enemy, from: enemies/wisp, active: false}}]}}",
                                          settings));
        runFrames();
        return group;
    }
};

TEST_F(EnemyGroupTest, LaysItsCopiesOutInTheFigure) {
    const auto at = [](float degrees) { return Vec2::fromAngle(degrees); };
    // Copies in a line stand 0.3 apart. By default they trail away from the player; without that
    // they start at half the length, 3 * 0.3 / 2 = 0.45. On the circle 360 / 7 = 51.43 degrees,
    // and each multiple is cut to whole degrees: 102.86 gives 102. Six copies on a 4 by 2
    // rectangle stand every 2 units along its outline of 12.
    const std::pair<const char*, std::vector<Vec2>> cases[] = {
        {"count: 3", {{0, 0}, {-0.3f, 0}, {-0.6f, 0}}},
        {"count: 3, usePlayerPositionDeltaForGeneratingDirection: false", {{0.45f, 0}, {0.15f, 0}, {-0.15f, 0}}},
        {"count: 2, orientation: Vertical, usePlayerPositionDeltaForGeneratingDirection: false", {{0, -0.3f}, {0, 0}}},
        {"count: 7, shape: Circle", {at(0), at(51), at(102), at(154), at(205), at(257), at(308)}},
        {"count: 6, shape: Rectangle, rectangleShapeWidth: 4, rectangleShapeHeight: 2",
         {{-2, -1}, {0, -1}, {2, -1}, {2, 1}, {0, 1}, {-2, 1}}},
        {"count: 5, shape: Rectangle, rectangleShapeWidth: 2, rectangleShapeHeight: 2",
         {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, 0}}},
        {"count: 1, shape: Rectangle", {{0, 0}}},
    };
    for (const auto& [settings, places] : cases) {
        const EnemyGroup& group = form(settings);
        ASSERT_EQ(group.enemies().size(), places.size()) << settings;
        for (std::size_t i = 0; i < places.size(); ++i)
            EXPECT_THAT(group.enemies()[i].enemy->localPosition(), IsNear(places[i].x, places[i].y, 0.001)) << settings;
    }
}

TEST_F(EnemyGroupTest, CrossesTheScreenAndThenRemovesItself) {
    // A Ref turns false once its object is destroyed, so the end of the group can be tested
    // without touching a dead object.
    const Ref<EnemyGroup> group = &form("count: 2, orientation: Vertical");
    run(6);
    EXPECT_GT(group->enemies()[1].enemy->position().x, 2);
    run(9);
    EXPECT_FALSE(group);
}

TEST_F(EnemyGroupTest, ACirclingCopyKeepsItsCourseWhenOthersAreGone) {
    const EnemyGroup& group = form("count: 4, shape: Circle, movingShape: Circle");
    // Taken before the first copy is destroyed, because the list shrinks to three and index 3 is
    // then gone. The radius must stay near 1 for 20 seconds, so the loss of a neighbour may not
    // shift the others.
    const Ref<Object> last = group.enemies()[3].enemy;
    group.enemies()[0].enemy->destroy();
    for (int second = 0; second < 20; ++second) {
        run(1);
        EXPECT_NEAR(last->localPosition().length(), 1, 0.2) << second;
    }
    EXPECT_EQ(group.enemies().size(), 3u);
}

} // namespace
} // namespace korvanth
