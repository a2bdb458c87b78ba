/*
 * Answers small questions about the camera's view, the pointer, weighted draws, tiles and names,
 * and runs two short routines. The view helpers ask for the main camera on every call and have a
 * fallback for a scene without one. The routines wait between steps instead of blocking.
 */
#include "core/util.h"

#include "core/running_level.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/impulse_source.h"
#include "engine/render/tilemap.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"

#include <algorithm>

namespace korvanth::Util {
namespace {

constexpr float pollInterval = 0.05f;
constexpr float shakeWait = 0.04f;

/// Empty in a scene without a camera.
Bounds view() {
    const Camera* camera = Camera::main();
    return camera ? camera->visibleBounds() : Bounds();
}

// Asks before the first wait, so a condition that already holds costs no delay. The functions are
// taken by value to live as long as the routine.
Routine poll(std::function<bool()> predicate, std::function<void()> callback) {
    while (!predicate())
        co_await seconds(pollInterval);
    callback();
}

// The running level's own list comes first and may hold null entries; the scene is searched by
// name only after that.
ImpulseSource* findImpulseSource(const std::string& name) {
    if (RunningLevel::current)
        for (ImpulseSource* source : RunningLevel::current->vcamImpulseSources)
            if (source && source->object().name() == name) {
                Log::info("found ImpulseSource {} from GameManager", name);
                return source;
            }
    const Object* holder = Object::find(name);
    if (!holder)
        return nullptr;
    Log::info("found ImpulseSource {} by searching the scene", name);
    return holder->component<ImpulseSource>();
}

} // namespace

Vec3 screenBl() {
    return withDepth(view().min);
}

Vec3 screenTr() {
    return withDepth(view().max);
}

Vec3 screenCenter() {
    return withDepth(view().center());
}

// Without a camera nothing counts as outside.
bool isOutOfScreen(Vec2 position, float threshold) {
    const Camera* camera = Camera::main();
    return camera && !camera->visibleBounds().widened(threshold).contains(position);
}

Vec2 mouseWorldPosition() {
    const Camera* camera = Camera::main();
    return camera ? camera->screenToWorld(Input::pointerPosition()) : Vec2();
}

float AngleBetweenObjectAndMouse(const Object& object) {
    return AngleBetweenTwoPoints(object.position(), mouseWorldPosition());
}

// Negative weights count as 0. For {2, 0, 3} the sum is 5; a draw of 2.5 passes the total of 2,
// skips the zero weight and picks index 2. The test for a positive weight keeps a draw of exactly
// 0 from picking a leading zero weight.
int GetRandomWeightedIndex(const std::vector<float>& weights) {
    float sum = 0;
    for (const float weight : weights)
        sum += std::max(weight, 0.f);
    if (sum <= 0)
        return -1;

    // The running total ends on `sum` exactly, so rounding cannot leave a draw without a winner.
    const float drawn = Random::value() * sum;
    float total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        total += std::max(weights[i], 0.f);
        if (weights[i] > 0 && drawn <= total)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<Vec2i> getValidTilePositions(const Tilemap& tileMap, int xStart, int yStart, int width, int height) {
    std::vector<Vec2i> cells;
    for (int x = xStart; x < xStart + width; ++x)
        for (int y = yStart; y < yStart + height; ++y)
            if (tileMap.hasTile({x, y}))
                cells.push_back({x, y});
    return cells;
}

bool isSpellCardWeaponName(std::string_view name) {
    return name == "olvarent" || name == "tressaly_gun" || name == "final_pyrelance_beam";
}

// The sign is written apart so that it takes no place from the zero padding: -0.05 gives
// "-05.00%", and 1.5 gives "150.00%".
std::string percentageFormat(float value) {
    return fmt::format("{}{:05.2f}%", value < 0 ? "-" : "", std::abs(value) * 100.0);
}

void waitForPredicate(std::function<bool()> predicate, std::function<void()> callback, Component* caller) {
    // With no caller, a running level must exist.
    Component& owner = caller ? *caller : *RunningLevel::current;
    owner.startRoutine(poll(std::move(predicate), std::move(callback)));
}

// The name is a copy, since the routine can outlast the caller's string. The wait happens even
// when no source was found.
Routine cameraShake(std::string sourceName, bool unscaleTime) {
    Log::info("cameraShake");
    if (ImpulseSource* source = findImpulseSource(sourceName))
        source->generateImpulse();
    const Wait wait{shakeWait, unscaleTime};
    co_await wait;
}

} // namespace korvanth::Util
