// The path slash. A press stops time and draws a path at the cost of stamina; on release the player dashes along it
// and strikes every enemy that it crosses.
#pragma once

#include "engine/math/vector.h"
#include "engine/physics/contact_filter.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace korvanth {

class ChangeHealthWithTime;
class Collider;
class Health;
class Light2D;
class Text;
class TrailRenderer;
class Volume;

class MouseTrail : public Component, public ContactListener {
public:
    struct PathPoint {
        Vec3 pos;
        bool isEnemy = false;
        Ref<Object> enemy;
    };

    /// The first one created.
    static inline Ref<MouseTrail> Instance;

    /// Follows the pointer; it carries a trail renderer and a collider.
    Ref<Object> obj;
    ContactFilter filter;
    /// Seconds of real time spent at each enemy.
    float eachAttackDelay = 0.4f;
    /// Drawing can start only above this.
    int minStaminaToAttack = 30;
    Ref<Light2D> globalLight;
    /// The look of stopped time.
    Ref<Volume> attackVolume;
    Ref<Object> successiveKillCountTextContainer;
    Ref<Text> successiveKillCountText;
    Ref<Text> successiveKillCountLevelText;

    // State.
    /// A path is being drawn.
    bool started = false;
    bool attackReadyTriggered = true;
    /// Enemies struck in the present or last dash.
    int successiveKillCount = 0;
    std::vector<Ref<Object>> collidedEnemies;
    std::vector<PathPoint> pathPoints;
    Vec3 moveEndPoint;

    void describe(Schema& schema) override;
    void onCreate() override;
    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    void checkAndAddEnemy(Collider& coll);

private:
    void signalReady();
    bool mayStartDrawing() const;
    void setDrawing(bool drawing);
    void beginPath();
    void extendPath();
    void endPath();
    void collectEnemiesAt(Vec2 point);
    Routine startAttack();
    void strike(Object& enemy);
    void showCombo();
    void land();
    Routine darkenSprite();

    Ref<TrailRenderer> trailRenderer_;
    Ref<Collider> collider_;
    Ref<Health> stamina_;
    Ref<ChangeHealthWithTime> increaseStaminaComp_;
    Ref<ChangeHealthWithTime> decreaseStaminaComp_;
    RoutineHandle dash_;
};

} // namespace korvanth
