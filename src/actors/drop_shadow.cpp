/*
 * Gives an object a shadow on the ground by instantiating the game manager's template as its child
 * when the component starts. The measured sprite supplies only a height; offsets, sorting order
 * and optional scale come from the settings. `shadow` keeps the result and also marks the work as
 * done, so a second call changes nothing.
 */
#include "actors/drop_shadow.h"

#include "actors/fighter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "gameflow/game_manager.h"

namespace korvanth {

void DropShadow::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, spriteRenderer, x_offset, y_offset, sortingOrder, enableOverrideLocalScale,
                      enableOverrideLocalScaleY, localScaleX, localScaleY, shadow);
}

const SpriteRenderer* DropShadow::measuredSprite() const {
    if (spriteRenderer)
        return spriteRenderer;
    if (const SpriteRenderer* own = object().component<SpriteRenderer>())
        return own;
    const Fighter* fighter = object().component<Fighter>();
    return fighter ? fighter->spriteRenderer.get() : nullptr;
}

void DropShadow::CreateDropShadow() {
    // The copy of a live object has brought its shadow along.
    if (shadow || !GameManager::instance || !GameManager::instance->dropShadow)
        return;
    shadow = &instantiate(*GameManager::instance->dropShadow, &object());
    if (SpriteRenderer* picture = shadow->component<SpriteRenderer>())
        picture->sortingOrder = sortingOrder;
    const SpriteRenderer* measured = measuredSprite();
    const float height = measured ? measured->localBounds().size().y : 0;
    // A measured height of 2 with `y_offset` 0.1 gives y = -0.9; without a sprite the offset alone
    // counts.
    shadow->setLocalPosition({x_offset, y_offset - height / 2, 0});
    if (enableOverrideLocalScale)
        shadow->setLocalScale(
            {localScaleX, enableOverrideLocalScaleY ? localScaleY : localScaleX / 2, shadow->localScale().z});
}

} // namespace korvanth
