/*
 * Leaves fading copies of an object's sprite behind it. One endless routine on the trail makes the
 * copies, and each copy then fades in a routine of its own. Those run on the GameManager, so
 * copies already made go on fading when the trail stops.
 */
#include "weapons/trail.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "gameflow/game_manager.h"

namespace korvanth {
namespace {

constexpr std::string_view imageName = "Trail";
constexpr std::string_view imageSortingLayer = "Player";

// The image is tested again after each wait, as it may be destroyed meanwhile. From alpha 1 with a
// unit of 0.2 and an interval of 0.05, a copy lasts about a quarter of a second.
Routine fadeAway(Ref<SpriteRenderer> image, float alpha, float unit, Wait interval) {
    for (; alpha >= 0 && image; alpha -= unit) {
        image->color.a = alpha;
        co_await interval;
    }
    if (image)
        image->object().destroy();
}

} // namespace

void Trail::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, visible, trailColor, generateTrailInterval, startAlpha, decreaseAlphaUnit,
                      decreaseAlphaInterval, unscaleTime);
}

void Trail::onEnable() {
    if (!generating_.isRunning())
        generating_ = startRoutine(generate());
}

Routine Trail::generate() {
    while (true) {
        const SpriteRenderer* source = visible ? object().componentInChildren<SpriteRenderer>() : nullptr;
        if (source && GameManager::instance) {
            GameManager::instance->startRoutine(createSpriteTrail(*source));
            co_await (unscaleTime ? realSeconds(generateTrailInterval) : seconds(generateTrailInterval));
        } else {
            // The wait keeps the endless loop from spinning within one frame while there is
            // nothing to copy.
            co_await seconds(generateTrailInterval / 2);
        }
    }
}

// Not a coroutine itself: it reads the source at once, and the routine it returns holds only the
// copy.
Routine Trail::createSpriteTrail(const SpriteRenderer& spriteRenderer) const {
    Object& copy = Object::create(std::string(imageName));
    copy.setPosition(spriteRenderer.object().position());
    copy.setLocalScale(spriteRenderer.object().worldScale());
    auto& image = copy.addComponent<SpriteRenderer>();
    image.sprite = spriteRenderer.sprite;
    image.sortingLayer = SortingLayer::named(imageSortingLayer);
    image.sortingOrder = spriteRenderer.sortingOrder - 1;
    image.color = trailColor;
    return fadeAway(&image, startAlpha, decreaseAlphaUnit, {decreaseAlphaInterval, unscaleTime});
}

} // namespace korvanth
