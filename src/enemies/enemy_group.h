// A formation: copies of one enemy laid out in a figure, which cross the screen or circle. The copies are the group's
// children and take no part in the spawner's pools. The group removes itself when the last of them is gone.
#pragma once

#include "actors/enemy_group_shape.h"
#include "enemies/enemy_spawner.h"

namespace korvanth {

class EnemyGroup : public Component {
public:
    using EnemyGroupShape = korvanth::EnemyGroupShape;
    enum class EnemyGroupOrientation { Horizontal, Vertical };

    /// The group writes its course and speed into the template, so an inactive child of its own serves best.
    Ref<Object> enemyTemplate;
    int count = 0;

    // The figure

    EnemyGroupShape shape = EnemyGroupShape::Line;
    /// Of a line.
    EnemyGroupOrientation orientation = EnemyGroupOrientation::Horizontal;
    float itemSpacing = 0.3f;
    /// A line starts at the group's position; when off, it is centred there.
    bool usePlayerPositionDeltaForGeneratingDirection = true;
    float rectangleShapeWidth = 0;
    float rectangleShapeHeight = 0;
    float radius = 1;

    // The course

    /// `Circle` makes a circle of copies turn; otherwise they cross along `movingDirection`, towards the player.
    EnemyGroupShape movingShape = EnemyGroupShape::Line;
    EnemyGroupOrientation movingDirection = EnemyGroupOrientation::Horizontal;
    /// Degrees for each step of the circling, and that step's seconds.
    float rotationAngleSpeed = 36;
    float changeDirectionInterval = 2;

    // Timing

    float spawningStartDelay = 0;
    float spawningSpacingInterval = 0;
    main::EnemySpawner::SpawnEffect spawnEffect = main::EnemySpawner::SpawnEffect::None;
    /// Given to the copies' first weapons in turn.
    std::vector<float> attackDelays;
    float uniformDelaySpacing = 0;
    float firstAttackDelay = 0;

    struct Member {
        Ref<Object> enemy;
        /// Where it heads while circling, in degrees.
        float rotationAngle = 0;
    };

    void describe(Schema& schema) override;
    void start() override;

    const std::vector<Member>& enemies() const { return enemies_; }
    void setPositionToPlayerPath();

    static std::vector<std::string> findFaults(const EnemyGroup& group);

private:
    Routine createCopies();
    void aimTemplate(Vec2 fromPlayer) const;
    void createCopy(int index, Vec2 fromPlayer);
    /// From the group's position.
    Vec2 placeOf(int index, Vec2 fromPlayer) const;
    std::optional<Vec2> placeOnRectangle(int index) const;
    float angleOnCircle(int index) const;
    Routine circle();
    Routine cleanUp();

    std::vector<Member> enemies_;
};

} // namespace korvanth
