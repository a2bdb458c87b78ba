/*
 * Picks the portrait at the player's skin index whenever the component is enabled; without a
 * player, an image or a portrait for that index, the sprite stays as it was.
 */
#include "ui/skin_portrait.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"

namespace korvanth {

void SkinPortrait::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, portraits);
}

void SkinPortrait::onEnable() {
    const Player* player = levelPlayer();
    Image* image = object().component<Image>();
    if (player && image && player->skinIndex >= 0 && player->skinIndex < std::ssize(portraits))
        image->sprite = portraits[static_cast<std::size_t>(player->skinIndex)];
}

} // namespace korvanth
