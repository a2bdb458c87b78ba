// How one enemy enters the level: which kind, where, faded in, or introduced as a boss.
#include "actors/collectable.h"
#include "actors/level_access.h"
#include "actors/player.h"
#include "core/running_level.h"
#include "core/util.h"
#include "core/zoom_fade.h"
#include "enemies/enemy.h"
#include "enemies/enemy_spawner.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "platform/game_host.h"

namespace korvanth::main {
namespace {

/// How far beyond the view's edge an enemy may appear.
constexpr float edgeMargin = 0.2f;
constexpr float fadeInScaleRange = 1.5f;
constexpr float fadeInDuration = 1;

// A boss's introduction, in real seconds.
constexpr int warningBlinks = 2;
constexpr float warningDuration = 2.5f;
constexpr float cameraApproach = 2;
constexpr float pauseBeforeDialogue = 1;
constexpr float cameraReturn = 1;
constexpr const char* bossDialogueKey = "boss-start";

bool flipCoin() {
    return Random::range(0, 2) == 0;
}

Vec2 drawPointIn(Vec2 min, Vec2 max) {
    return {Random::range(min.x, max.x), Random::range(min.y, max.y)};
}

// Draws a point inside the rectangle, then moves one coordinate onto one of its two sides. Axis
// and side come from separate coin flips, so the four edges are equally likely whatever their
// length. With corners (-2, -1) and (2, 1), a draw of (0.5, 0.3) that gets the y axis and the
// maximum ends at (0.5, 1).
Vec2 drawPointAround(Vec2 min, Vec2 max) {
    Vec2 point = drawPointIn(min, max);
    float Vec2::*const axis = flipCoin() ? &Vec2::y : &Vec2::x;
    point.*axis = flipCoin() ? min.*axis : max.*axis;
    Log::info("x_offset: {}, y_offset: {}", point.x, point.y);
    return point;
}

const SpriteRenderer* pictureOf(const Object& model) {
    // A pickup finds its picture when it starts, which a template never does: so look where the pickup will.
    if (const Collectable* pickup = model.component<Collectable>())
        return pickup->spriteRenderer ? pickup->spriteRenderer.get() : model.componentInChildren<SpriteRenderer>();
    if (const SpriteRenderer* own = model.component<SpriteRenderer>())
        return own;
    const Fighter* fighter = model.component<Fighter>();
    return fighter ? fighter->spriteRenderer.get() : nullptr;
}

void letPlayerMove(bool move) {
    if (Player* player = levelPlayer())
        player->enableBehave = move;
}

/// Holds the game and the player still. It lets go also when a portal takes the spawner away in mid-introduction,
/// unless the level itself is gone.
class Standstill {
public:
    // Remembers the level it stops, because the destructor may run after that level has gone and
    // must then leave everything alone.
    Standstill() : level_(RunningLevel::current) {
        letPlayerMove(false);
        pauseLevel();
    }
    Standstill(const Standstill&) = delete;
    ~Standstill() {
        if (!level_)
            return;
        resumeLevel();
        letPlayerMove(true);
    }

private:
    Ref<RunningLevel> level_;
};

/// Returns the camera whose priority it has raised, if any.
VirtualCamera* turnCameraTo(Object& boss) {
    if (VirtualCamera* fall = levelBossDeathCamera())
        fall->setEnabled(true);
    VirtualCamera* entrance = levelBossCamera();
    if (entrance) {
        entrance->setEnabled(true);
        entrance->follow = &boss;
        // Added to the camera's own priority rather than assigned, so that introduceBoss can
        // restore it by subtracting the same amount.
        entrance->priority += Enemy::cutScenePriority;
    }
    return entrance;
}

Routine holdDialogue() {
    startLevelDialogue(bossDialogueKey);
    while (isLevelDialogueOpen())
        co_await nextFrame();
}

} // namespace

std::optional<ScriptedWave> EnemySpawner::parseWaveAndGenerateEnemy(const std::string& waveLine) {
    const std::optional<EnemyWave> wave = parseWave(waveLine);
    if (!wave)
        return wave;
    const Vec3 playerPosition = levelPlayer() ? levelPlayer()->object().position() : Vec3{};
    for (int left = generateWave(*wave, bossPositionNow()); left > 0; --left)
        Log::info("parseWaveAndGenerateEnemy parsed position: {}, player position: {} ", wave->pos, playerPosition);
    return wave;
}

// An enemy enters the list at once, even while a fade or a boss introduction keeps it inactive. A
// draw that yields nothing is not repeated, so fewer than wave.count may be created.
int EnemySpawner::generateWave(const EnemyWave& wave, std::optional<Vec3> bossPosition) {
    int created = 0;
    for (int i = 0; i < wave.count; ++i) {
        if (Object* enemy = generate(wave.enemyWeights, wave, bossPosition)) {
            addEnemyInstance(*enemy);
            ++created;
        }
    }
    return created;
}

Object* EnemySpawner::generateSingleEnemy(const std::vector<float>& weights, const EnemyWave& wave) {
    return generate(weights, wave, std::nullopt);
}

Object* EnemySpawner::generate(std::vector<float> weights, const EnemyWave& wave, std::optional<Vec3> bossPosition) {
    const std::vector<Ref<Object>>& models = enemies();
    // Fits the weights to the template list. With three templates, no weights become 1, 1, 1, the
    // pair 10, 2 becomes 10, 2, 0, and a fourth weight is cut off.
    weights.resize(models.size(), weights.empty() ? 1 : 0);
    const int drawn = Util::GetRandomWeightedIndex(weights);
    const auto index = static_cast<std::size_t>(drawn);
    // The sign is tested first, since the cast has turned a negative draw into a huge index. An
    // empty template slot also ends here.
    if (drawn < 0 || !models[index])
        return nullptr;

    const Object& model = *models[index];
    Object& spawned = usePool ? pools_.take(index, model) : instantiate(model);
    if (keepEnemySameNameAsTemplate)
        spawned.setName(model.name());

    const Enemy* enemy = model.component<Enemy>();
    const bool isBoss = enemy && enemy->isBoss();
    // A boss goes beside the player if such a place is given, then the script's position counts,
    // and the area is drawn from only when neither applies.
    const Vec3 position = isBoss && bossPosition ? *bossPosition : wave.hasPos ? wave.pos : drawAreaPosition();
    // Placed before it is activated, so that nothing which reacts to activation sees the old place
    // of a pooled enemy. The fade and the introduction below may switch it off again.
    spawned.setPosition(position);
    spawned.setActive(true);
    fadeInSpawn(spawned, model, position, spawnEffect);
    if (isBoss && RunningLevel::current)
        startRoutine(introduceBoss(&spawned, enemy->enableBoosCameraCutScene));
    return &spawned;
}

/// One unit beside the player on each axis, towards the middle of the map.
std::optional<Vec3> EnemySpawner::bossPositionNow() const {
    if (!autoSetBossPos || !levelPlayer())
        return std::nullopt;
    const Vec3 center = levelMapCenter();
    const Vec3 player = levelPlayer()->object().position();
    // With the centre at (0, 0), a player at (3, -2) gives (2, -1). A coordinate equal to the
    // centre's takes -1.
    return player + Vec3{player.x < center.x ? 1.f : -1.f, player.y < center.y ? 1.f : -1.f, 0};
}

Vec3 EnemySpawner::drawAreaPosition() const {
    constexpr Vec2 margin{edgeMargin, edgeMargin};
    switch (spawnAreaType) {
    case SpawnAreaType::Fixed:
        return withDepth(
            drawPointIn({horizontalBoundary[0], verticalBoundary[0]}, {horizontalBoundary[1], verticalBoundary[1]}));
    case SpawnAreaType::CameraEdge:
        return withDepth(drawPointAround(Util::screenBl().xy() - margin, Util::screenTr().xy() + margin));
    case SpawnAreaType::CameraTopEdge: {
        const Vec2 topRight = Util::screenTr();
        // A strip 0.4 high along the view's upper edge: with the top at 5 it reaches from 4.8 to
        // 5.2.
        return withDepth(
            drawPointIn({Util::screenBl().x, topRight.y - edgeMargin}, {topRight.x, topRight.y + edgeMargin}));
    }
    case SpawnAreaType::InsideCamera:
        return withDepth(drawPointIn(Util::screenBl(), Util::screenTr()));
    case SpawnAreaType::LineBetween2Points:
        break;
    }
    return {};
}

void EnemySpawner::fadeInSpawn(Object& spawned, const Object& model, Vec3 pos, SpawnEffect spawnEffect) {
    if (spawnEffect != SpawnEffect::FadeIn || !pictureOf(model))
        return;
    spawned.setActive(false);
    // The callback runs after the fade, when the enemy may already be destroyed; the reference
    // lets it notice.
    announce(model, pos, [waiting = Ref<Object>(&spawned)] {
        if (waiting)
            waiting->setActive(true);
    });
}

void EnemySpawner::announce(const Object& model, Vec3 pos, std::function<void()> arrive) {
    const SpriteRenderer* picture = pictureOf(model);
    if (!picture)
        return arrive();
    Util::createZoomFadingEffectTween(picture->sprite, pos, VFX::FadeType::FadeIn, picture->object().localScale().x,
                                      fadeInScaleRange, fadeInDuration, {.completedCallback = std::move(arrive)});
}

Routine EnemySpawner::introduceBoss(Ref<Object> boss, bool withCutScene) {
    boss->setActive(false);
    // Lives as long as this routine, so the game stays held through all the waits below and is let
    // go when the routine ends or is destroyed.
    const Standstill standstill;
    blinkScreen(warningBlinks);
    // The boss may be destroyed during the waits, so each later use tests it again.
    co_await realSeconds(warningDuration);

    const Ref<VirtualCamera> camera = withCutScene && boss ? turnCameraTo(*boss) : nullptr;
    // Waited out without a camera move too, so the boss appears 4.5 seconds after the warning
    // began either way.
    co_await realSeconds(cameraApproach);
    if (boss)
        boss->setActive(true);
    co_await realSeconds(pauseBeforeDialogue);

    if (hasLevelDialogue())
        co_await holdDialogue();
    if (camera)
        camera->priority -= Enemy::cutScenePriority;
    if (withCutScene)
        co_await realSeconds(cameraReturn);
}

} // namespace korvanth::main
