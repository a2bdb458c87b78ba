/*
 * Runs the slash as a cycle of ready, drawing, dash and landing. While the button is held,
 * update() gathers pointer places and crossed enemies into one ordered list, pathPoints; on
 * release, or when stamina runs out, a routine walks the player along that list and strikes the
 * enemies in it. Time stands still from the press until the dash is over, so the dash waits in
 * real seconds. Recovery of stamina stays off and the attack look stays on until land() turns them
 * back.
 */
#include "weapons/mouse_trail.h"

#include "actors/change_health_with_time.h"
#include "actors/health.h"
#include "actors/player.h"
#include "core/names.h"
#include "core/show.h"
#include "core/util.h"
#include "core/zoom_fade.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/light_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/schema.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "progression/fight_access.h"

#include <algorithm>

namespace korvanth {
namespace {

// Drawing, in world units.
constexpr float shortestSegment = 0.05f;
// Spacing of the overlap tests along a segment; a collider narrower than this can slip between two
// of them.
constexpr float sampleSpacing = 0.02f;
// Size of the result buffer for one point; colliders beyond it are not looked at there.
constexpr std::size_t maxHitsAtPoint = 10;

// The dash, in seconds of real time; the landing alone counts game time.
constexpr float windUpSeconds = 0.2f;
constexpr float plainPointSeconds = 0.03f;
constexpr float poseSeconds = 0.3f;
constexpr float landingSeconds = 0.2f;
constexpr int strikeDamage = 5;

constexpr int captionFontSize = 12;
constexpr Color captionColor{0.8584f, 0.8584f, 0.8584f, 1};
constexpr float comboShakeSeconds = 0.2f;
constexpr float readyLightIntensity = 0.8f;

constexpr int greySteps = 10;
constexpr float greyPerStep = 0.06f;
constexpr float greyStepSeconds = 0.04f;

Player& player() {
    return *GameManager::instance->player;
}

// Sets the normal colour too, so that both colours of the player agree.
void colorPlayer(Color color) {
    player().spriteColor = color;
    player().spriteNormalColor = color;
}

void raiseDust(bool raise) {
    if (ParticleSystem* dust = player().runningDust)
        raise ? dust->play() : dust->stop();
}

void switchOn(Component* component, bool on) {
    if (component)
        component->setEnabled(on);
}

} // namespace

void MouseTrail::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, obj, filter, eachAttackDelay, minStaminaToAttack, globalLight, attackVolume,
                      successiveKillCountTextContainer, successiveKillCountText, successiveKillCountLevelText);
    schema.property("started", [](MouseTrail& self) { return self.started; });
    schema.property("successiveKillCount", [](MouseTrail& self) { return self.successiveKillCount; });
}

// A later MouseTrail does not replace the first while that one exists.
void MouseTrail::onCreate() {
    if (!Instance)
        Instance = this;
}

// Needs the GameManager and its player to exist already. The sign of delta tells which component
// restores stamina and which drains it; a delta of 0 counts as neither.
void MouseTrail::start() {
    trailRenderer_ = obj->component<TrailRenderer>();
    collider_ = obj->component<Collider>();
    stamina_ = player().object().component<Stamina>();
    for (ChangeHealthWithTime* change : player().object().components<ChangeHealthWithTime>())
        if (change->delta != 0)
            (change->delta > 0 ? increaseStaminaComp_ : decreaseStaminaComp_) = change;
}

// Without stamina the whole slash is idle. A press and a release in one frame begin and end the
// path in the same call.
void MouseTrail::update() {
    if (!stamina_)
        return;
    // The flag makes the signal fire once for each recharge; land() clears it when stamina has
    // dropped below the minimum.
    if (stamina_->value() > minStaminaToAttack && !attackReadyTriggered)
        signalReady();
    if (Input::pressed(Key::MouseLeft) && mayStartDrawing())
        beginPath();
    if (!started)
        return;
    // Running out of stamina ends the path even with the button still down.
    if (Input::released(Key::MouseLeft) || stamina_->value() <= 0)
        endPath();
    else
        extendPath();
}

// The second source of enemies besides the sampling in extendPath(); contacts count only while a
// path is drawn.
void MouseTrail::onTriggerEnter(Collider& other) {
    Log::info("{0} collides with {1}, {2}", object().name(), other.object().name(), other.id());
    if (started)
        checkAndAddEnemy(other);
}

void MouseTrail::signalReady() {
    attackReadyTriggered = true;
    colorPlayer(Color::white);
    if (globalLight) {
        globalLight->intensity = readyLightIntensity;
        globalLight->color = Color::white;
    }
    if (const SpriteRenderer* renderer = player().spriteRenderer)
        startRoutine(
            Util::createZoomFadingEffect(renderer->sprite, player().object().position(), VFX::FadeType::FadeOut, 1, 1));
}

// The running dash must finish first, since it still owns the path and the stopped time.
bool MouseTrail::mayStartDrawing() const {
    return stamina_->value() > minStaminaToAttack && !dash_.isRunning() && player().isAlive &&
           !GameManager::instance->isPaused();
}

// Keeps the flag, trail, collider and stamina drain in step. Recovery is not switched here,
// because it must stay off through the dash as well.
void MouseTrail::setDrawing(bool drawing) {
    started = drawing;
    switchOn(trailRenderer_, drawing);
    switchOn(collider_, drawing);
    switchOn(decreaseStaminaComp_, drawing);
}

void MouseTrail::beginPath() {
    // Clearing before the trail is enabled keeps the last slash from showing again.
    if (trailRenderer_)
        trailRenderer_->clear();
    setDrawing(true);
    switchOn(increaseStaminaComp_, false);
    GameManager::setTimeScale(0);
    if (attackVolume)
        attackVolume->weight = 1;
}

// The first point has no segment to search. Later ones search the line from the last point, so a
// fast pointer does not jump over enemies between two frames.
void MouseTrail::extendPath() {
    const Vec3 pointer = withDepth(Util::mouseWorldPosition());
    obj->setPosition(pointer);
    if (!pathPoints.empty()) {
        // Copied, because enemies found below are appended to pathPoints, which can move its
        // elements.
        const Vec2 last = pathPoints.back().pos;
        const float length = distance(last, pointer.xy());
        if (length <= shortestSegment)
            return;
        // A length of 0.09 gives 5 samples, at fractions 0, 0.2, 0.4, 0.6 and 0.8. The end is left
        // out; a segment that starts there will sample it.
        const int samples = static_cast<int>(std::ceil(length / sampleSpacing));
        Log::info("pos in trail: {0}", pointer);
        Log::info("distance: {0}, unitsCnt: {1}", length, samples);
        for (int i = 0; i < samples; ++i)
            collectEnemiesAt(mix(last, pointer.xy(), static_cast<float>(i) / static_cast<float>(samples)));
    }
    // Added after the enemies found on the way, so the list keeps the order in which the dash
    // meets them.
    pathPoints.push_back({pointer, false, nullptr});
}

void MouseTrail::collectEnemiesAt(Vec2 point) {
    Log::info("detect point: {0}", point);
    std::array<Collider*, maxHitsAtPoint> hits{};
    for (Collider* hit : std::span(hits).first(Physics::overlapPoint(point, filter, hits))) {
        Log::info("collide with: {}", hit->object().name());
        checkAndAddEnemy(*hit);
    }
}

// An enemy is known by its object's name. One already in the list is dropped, so each is struck at
// most once in a dash although several samples and the trigger can report it.
void MouseTrail::checkAndAddEnemy(Collider& coll) {
    Object* enemy = &coll.object();
    if (!containsIgnoreCase(enemy->name(), NameParts::enemy) ||
        std::ranges::count(collidedEnemies, enemy, &Ref<Object>::get) > 0)
        return;
    collidedEnemies.emplace_back(enemy);
    pathPoints.push_back({enemy->position(), true, enemy});
}

// Stores the release place apart from the path, as the last step may have been too short to be
// added. The handle in dash_ blocks a new path until the routine ends.
void MouseTrail::endPath() {
    setDrawing(false);
    moveEndPoint = withDepth(Util::mouseWorldPosition());
    dash_ = startRoutine(startAttack());
}

// Two plain points and one enemy take about 0.2 + 0.06 + 0.4 + 0.3 = 0.96 real seconds with the
// default delay, before time runs again.
Routine MouseTrail::startAttack() {
    successiveKillCount = 0;
    // Held until land() releases it, so the player is covered for the whole dash and the landing.
    player().holdImmunity(*this);
    co_await realSeconds(windUpSeconds);
    // The loop suspends between points; a copy keeps it valid whatever happens to the member
    // meanwhile.
    const std::vector<PathPoint> path = pathPoints;
    for (const PathPoint& point : path) {
        // An enemy may have gone or been switched off since it was added. It is passed over
        // without a move or a wait.
        if (point.isEnemy && !(point.enemy && point.enemy->isActiveInWorld()))
            continue;
        raiseDust(true);
        player().object().setPosition(point.pos);
        if (point.isEnemy)
            strike(*point.enemy);
        co_await realSeconds(point.isEnemy ? eachAttackDelay : plainPointSeconds);
    }
    raiseDust(false);
    co_await realSeconds(poseSeconds);

    player().object().setPosition(moveEndPoint);
    collidedEnemies.clear();
    pathPoints.clear();
    // Must come before the next wait, which counts game time and would not end at a scale of 0.
    GameManager::setTimeScale(1);
    co_await seconds(landingSeconds);
    land();
}

void MouseTrail::strike(Object& enemy) {
    Damag hit;
    hit.damageAmount = strikeDamage;
    hit.sendTo(enemy);
    startRoutine(Util::cameraShake(std::string(ObjectNames::cameraImpulseSource), true));
    ++successiveKillCount;
    if (successiveKillCountTextContainer)
        showCombo();
}

// The caption is styled only when the container first appears in a dash, since land() hides it
// again. With a container set, both texts must be set too.
void MouseTrail::showCombo() {
    if (!successiveKillCountTextContainer->active()) {
        successiveKillCountTextContainer->setActive(true);
        successiveKillCountLevelText->fontSize = captionFontSize;
        successiveKillCountLevelText->color = captionColor;
    }
    successiveKillCountText->text = std::to_string(successiveKillCount);
    // Game time is stopped during the dash, so the shake has to run in real time.
    Tweens::shakeScale(successiveKillCountText->object(), comboShakeSeconds, {}).inRealTime();
}

// Undoes what beginPath() and startAttack() switched on.
void MouseTrail::land() {
    if (attackVolume)
        attackVolume->weight = 0;
    switchOn(increaseStaminaComp_, true);
    player().releaseImmunity(*this);
    if (stamina_->value() < minStaminaToAttack) {
        // The darker player shows that the slash must recharge; signalReady() later turns it white
        // again.
        startRoutine(darkenSprite());
        attackReadyTriggered = false;
    }
    show(successiveKillCountTextContainer, false);
}

// Goes from 1 down to 0.46 in ten steps, about 0.4 seconds. It stops once stamina is above the
// minimum, so it does not paint over the white of signalReady().
Routine MouseTrail::darkenSprite() {
    for (int step = 0; step < greySteps && stamina_->value() <= minStaminaToAttack; ++step) {
        const float grey = 1 - greyPerStep * static_cast<float>(step);
        colorPlayer({grey, grey, grey, 1});
        co_await seconds(greyStepSeconds);
    }
}

// Gives an empty streak when no MouseTrail exists, so callers need no test of their own.
SlashStreak slashStreak() {
    const MouseTrail* slash = MouseTrail::Instance;
    return slash ? SlashStreak{slash->successiveKillCount, slash->successiveKillCountLevelText} : SlashStreak{};
}

} // namespace korvanth
