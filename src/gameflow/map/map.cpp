/*
 * Draws the minimap when it is enabled, and lets the player zoom and drag it while it is open.
 * `onCreate` ties one fog texture to the mask, and `onEnable` then places the player's marker,
 * rebuilds the teleporter icons and repaints that texture. `update` changes only the picture's
 * scale and place, so markers and fog show the state at the time of opening.
 */
#include "gameflow/map/map.h"

#include "actors/level_access.h"
#include "actors/objects/passages.h"
#include "actors/player.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "gameflow/game_manager.h"
#include "ui/ui_manager.h"

#include <algorithm>

namespace korvanth {
namespace {

constexpr float pictureSize = 300;
/// A turn of the wheel goes half the way that it asks for, and never so far that the picture vanishes or turns over.
constexpr float zoomEasing = 0.5f;
constexpr float smallestScale = 0.2f;

void teleport(Vec3 position) {
    if (Player* player = levelPlayer())
        player->object().setPosition(position);
    if (UIManager* hub = levelInterface())
        hub->toggleMenu();
}

} // namespace

void Map::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, mapImage, maskImage, playerMapPoint, teleporterMapIcon, minDragUnit, dragScaleRatio,
                      zoomScaleRatio);
}

void Map::onCreate() {
    if (!mapImage)
        mapImage = object().component<Image>();
    // One pixel for each cell of the explored grid, which lets `showFog` use pixel coordinates as
    // cell coordinates.
    fog_ = Texture(ExploredRegion::cellsAcross, ExploredRegion::cellsAcross);
    if (maskImage)
        maskImage->sprite = Sprite(fog_);
}

void Map::onEnable() {
    // The methods below use the game manager without checking it again.
    if (!GameManager::instance)
        return;
    showPlayer();
    showTeleporters();
    showFog();
}

void Map::showPlayer() {
    const Player* player = levelPlayer();
    if (!player || !playerMapPoint)
        return;
    const Vec2 fraction = GameManager::instance->mapFraction(player->object().position());
    Log::info("player position ratio: {0}, {1}", fraction.x, fraction.y);
    // A fraction of (0.5, 0.75) puts the marker at (150, 225).
    playerMapPoint->rect().setAnchoredPosition(fraction * pictureSize);
}

void Map::showTeleporters() {
    // The exchange empties the list before the old icons are destroyed. Without this step, each
    // opening would add another set on top of the last.
    for (Object* icon : std::exchange(teleporterIcons_, {}))
        if (icon)
            icon->destroy();
    const std::vector<Teleporter*> teleporters = Object::findAll<Teleporter>();
    const auto active = std::ranges::count(teleporters, true, &Teleporter::activated);
    Log::info("{0} teleporters, {1} active teleporters", teleporters.size(), active);
    for (const Teleporter* teleporter : teleporters) {
        if (!teleporter->activated || !teleporterMapIcon)
            continue;
        const Vec3 position = teleporter->object().position();
        const Image& icon = instantiate(*teleporterMapIcon, &object());
        // A copy of an inactive template would otherwise stay hidden.
        icon.object().setActive(true);
        icon.rect().setAnchoredPosition(GameManager::instance->mapFraction(position) * pictureSize);
        if (Button* button = icon.object().component<Button>())
            button->onClick.add(*this, [position] { teleport(position); });
        teleporterIcons_.emplace_back(&icon.object());
    }
}

void Map::showFog() {
    Log::info("maskImage size: {0}, {1}", fog_.width(), fog_.height());
    // A level that keeps no record of the player's path has no fog.
    const std::optional<ExploredRegion>& region = GameManager::instance->regionExplored;
    for (int y = 0; y < fog_.height(); ++y)
        for (int x = 0; x < fog_.width(); ++x)
            fog_.setPixel(x, y, Color::white.withAlpha(!region || region->isExplored(x, y) ? 0 : 1));
    fog_.apply();
}

void Map::update() {
    if (!mapImage)
        return;
    Object& picture = mapImage->object();
    // From a scale of 1, one unit of wheel gives 1 + 0.4 * 0.5 = 1.2. From 0.3, one unit back
    // would give 0.1 and is held at 0.2. The x scale is then used for both axes, so the picture
    // stays in proportion.
    const float scale = std::max(picture.localScale().x + Input::wheel() * zoomScaleRatio * zoomEasing, smallestScale);
    picture.setLocalScale({scale, scale, picture.localScale().z});
    // Has to be called in each frame, dragged or not, since it is here that the press and the
    // release are noticed.
    if (const std::optional<Vec2> place = followDrag(mapImage->rect().anchoredPosition()))
        mapImage->rect().setAnchoredPosition(*place);
}

} // namespace korvanth
