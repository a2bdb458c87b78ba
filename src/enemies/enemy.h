// The behaviour of every enemy, and of the restaurant's customers: it chases, strikes, patrols, follows a stage script
// and dies. All of it runs in timed routines, so an enemy costs next to nothing in the frames between two thoughts.
#pragma once

#include "actors/mover.h"
#include "engine/assets/sprite.h"
#include "engine/content/placed_text.h"
#include "engine/physics/contact_filter.h"
#include "engine/scene/signal.h"

#include <array>
#include <string>
#include <vector>

namespace korvanth {

class Collider;
class EnemyHitBox;
class ParticleSystem;
class SpriteRenderer;

namespace main {

class Enemy : public Mover {
public:
    /// What lifts a boss camera above the main one.
    static constexpr int cutScenePriority = 2;

    // Chasing. It begins within `triggerLength`, goes on within `chaseLength` and stops within `minChaseDistance`.

    /// When off, the target is the point that `setChasingTargetLocalOffset` last named.
    bool chasePlayer = true;
    bool enableChasing = true;
    float triggerLength = 1;
    float chaseLength = 1;
    float minChaseDistance = 0;
    bool enableReturnToStartPosition = false;
    /// Degrees by which the chase may stray to either side, which spreads a crowd out.
    int normalChasingAngleRange = 90;
    int maxNormalChasingCountBeforeChange = 120;

    // The strike: it stands still, tinted, and then dashes to where the target was.

    bool enableStrike = false;
    float strikeTriggerLength = 0.75f;
    float prepareStrikeDuration = 1;
    Color prepareStrikeColor = Color::red;
    float strikeDuration = 1;
    /// Counts from the planned end of a dash, even when it ended early.
    float strikeCooldown = 2.5f;

    // Patrolling, while not chasing.

    bool enablePatrolling = true;
    /// Displacements that are walked in turn. Without any, each step takes a random direction.
    std::vector<Vec2> patrollingPoints;
    float each_patrol_duration = 3;
    float each_patrol_delay = 2;

    // Death.

    int xpValue = 1;
    bool increasePlayerExpAfterDeath = true;
    bool isElite = false;
    bool canRespawn = true;
    float timeToRespawn = 10;
    bool usePool = true;
    float deathDestroyDelay = 1.5f;
    bool enableDeathFadeOutEffect = false;
    float deathFadeOutEffectScaleRange = 1;
    float deathFadeOutEffectDuration = 0.4f;
    bool clearPushDirectionAfterDeath = false;

    // Bosses and stages. docs/waves-and-stages.md describes the stage script.

    /// Having one is what makes an enemy a boss.
    Ref<ParticleSystem> birthParticle;
    bool enableBoosCameraCutScene = false;
    float bossDeathCameraDelay = 0.5f;
    std::vector<PlacedText> stages;
    /// For each stage, the hit points that the enemy must be above; descending.
    std::vector<float> stagesHpThreshold;
    std::vector<Color> stagesColor;
    int currentStageIdx = 0;

    // Weapons and contact.

    bool enableWeaponAttack = true;
    /// The templates that a bullet pattern may create.
    std::vector<Ref<Object>> createGuns;
    Vec3 attackTargetPosition;
    bool enableAttackTargetPosition = false;
    /// Of the query that tells whether the enemy touches the player.
    ContactFilter filter;
    Ref<EnemyHitBox> enemyHitBox;
    bool destroySelfWhenDamagedPlayer = false;

    // Presence.

    bool addToEnemySpawnerAtStart = false;
    bool needDisableOutOfScreen = true;
    bool needDisableColliderWhenOutOfScreen = true;
    Ref<Object> dropShadow;
    /// The icon over a chasing enemy, and its pictures for at least and for less than half the hit points.
    Ref<SpriteRenderer> enemyStateSprite;
    std::vector<Sprite> stateSprites;
    bool drawTriggerLength = false;

    // State.

    bool chasing = false;
    bool collidingWithPlayer = false;
    bool prepareStrike = false;
    Vec3 chaseTargetPosition;
    Vec3 startingPosition;
    /// What is chased while `chasePlayer` is on.
    Ref<Object> playTransform;

    /// The previous stage and the new one.
    Signal<int, int> stageChanged;
    Signal<> patrolStepFinished;
    Signal<> hitboxDamagedPlayer;

    void describe(Schema& schema) override;
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void lateUpdate() override;
    void Death(bool destroy) override;

    /// Starts the enemy's routines afresh; any that still run are stopped first.
    void reset(bool callParent);
    /// Makes an inactive enemy from a pool like its template again, ready for another life.
    virtual void renew(const Enemy& model);
    /// One step towards a point, turned aside by `rotateAngle` degrees.
    virtual void ChasingTarget(Vec3 targetPos, float rotateAngle);
    void OpenStateSprite();
    void CloseStateSprite();
    /// One text for each fault in the stage scripts and their colours.
    static std::vector<std::string> findFaults(const Enemy& enemy);

    bool isBoss() const { return birthParticle.get() != nullptr; }
    Vec3 chasingTargetLocalOffset() const { return chasingTargetLocalOffset_; }
    /// Unless the player is chased, the target becomes the present position plus the offset.
    void setChasingTargetLocalOffset(Vec3 offset);

private:
    static constexpr const char* dieTrigger = "die";

    // enemy.cpp
    Routine awaitBirth();
    void setBorn(bool born);
    Routine cullWhileAlive();
    void setOnScreen(bool onScreen);
    void showShadow(bool show);
    void setSolid(bool solid);

    // enemy_chase.cpp
    Routine think();
    void thinkOnce();
    bool touchesPlayer() const;
    void chase();
    void approach(Vec2 offset, float rotateAngle);
    void walk(Vec2 direction, float rotateAngle = 0);
    /// Whether the strike took up this thought.
    bool continueStrike();
    void beginPreparing();
    void beginDash();
    void endStrike();
    void aimHand();

    // enemy_patrol.cpp
    Routine patrol();
    void beginArcStep(int angle);
    void beginPatrolStep(std::size_t step);

    // enemy_stages.cpp
    Routine runStages();
    void chooseStage();
    Routine changeStage(int previous, int next);

    // enemy_death.cpp
    Routine die();
    Routine respawnLater();
    void leave();
    void beginSlowMotion(float timeScale);
    void endSlowMotion();

    Vec3 chasingTargetLocalOffset_;
    int normalChasingCount_ = 0;
    int normalChasingAngle_ = 0;
    float prepareStrikeTime_ = 0;
    float strikeStartTime_ = 0;
    Vec3 strikePosition_;
    /// The collider of the first child.
    Ref<Collider> hitBox_;
    /// Before any stage or status effect changed it.
    Color ownColor_;
    /// Those of stage changes and of death that have begun and not ended.
    int slowMotions_ = 0;
    bool hasStarted_ = false;
    bool awaitsBirth_ = false;
    /// Thinking, patrolling, the stage script, culling and a boss's birth.
    std::array<RoutineHandle, 5> behaviour_;
};

} // namespace main
} // namespace korvanth
