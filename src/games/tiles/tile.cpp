/*
 * Keeps a card's picture, name, drawing order and flight in step. The name follows the sprite, and
 * the three renderers change order and sorting layer together. A flight stores its destination
 * beside the tween, so that `land` can finish it early.
 */
#include "games/tiles/tile.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace korvanth::ThreeTilesMatch {
namespace {

// Layer 2 takes orders 6, 7 and 8, and layer 3 starts at 9, so the mask of one layer stays below
// the next card's background.
constexpr int ordersPerLayer = 3;

} // namespace

void Tile::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, isOverlapped, cardBackgroundRenderer, cardImageRenderer, maskRenderer, name,
                      takenSortingLayer);
    schema.property("isMasked", &Tile::isMasked);
}

void Tile::onCreate() {
    // Read before `setOnBoard` can move the renderers to another sorting layer, since this is what
    // it restores.
    boardSortingLayer_ = cardBackgroundRenderer->sortingLayer;
    if (isOverlapped)
        showMask(true);
    if (cardImageRenderer->sprite)
        name = cardImageRenderer->sprite.name();
}

Collider& Tile::collider() const {
    return *Ref(object().component<Collider>());
}

float Tile::depth() const {
    return object().position().z;
}

void Tile::setPicture(const Sprite& picture) {
    cardImageRenderer->sprite = picture;
    name = picture.name();
}

bool Tile::isMasked() const {
    return maskRenderer->enabled();
}

void Tile::showMask(bool shown) {
    maskRenderer->setEnabled(shown);
}

int Tile::drawnLayer() const {
    // The background holds the exact multiple: order 6 gives layer 2.
    return cardBackgroundRenderer->sortingOrder / ordersPerLayer;
}

void Tile::setDrawnLayer(int layer) {
    int order = ordersPerLayer * layer;
    for (const auto& renderer : {cardBackgroundRenderer, cardImageRenderer, maskRenderer})
        renderer->sortingOrder = order++;
}

void Tile::setOnBoard(bool onBoard) {
    collider().setEnabled(onBoard);
    for (const auto& renderer : {cardBackgroundRenderer, cardImageRenderer, maskRenderer})
        renderer->sortingLayer = onBoard ? boardSortingLayer_ : takenSortingLayer;
}

void Tile::flyTo(Vec3 destination, float duration) {
    flight_.stop();
    destination_ = destination;
    flight_ = Tweens::move(object(), destination, duration);
}

void Tile::land() {
    // Without the test, a card that is not flying would jump to an old destination.
    if (flight_)
        placeAt(destination_);
}

void Tile::placeAt(Vec3 position) {
    flight_.stop();
    destination_ = position;
    object().setPosition(position);
}

void Tile::vanish(float delay, float duration) {
    vanished_ = true;
    // The callback holds the object and not `this`: the component goes at once, while the picture
    // lives on until it has shrunk.
    Tweens::scale(object(), {}, duration).after(delay).onComplete([&picture = object()] { picture.destroy(); });
    destroy();
}

} // namespace korvanth::ThreeTilesMatch
