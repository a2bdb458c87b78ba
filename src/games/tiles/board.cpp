// Dealing the tile game's board, and which of its cards are covered.
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/system/log.h"
#include "games/tiles/sheep.h"
#include "games/tiles/three_tiles_match_game_manager.h"
#include "games/tiles/tile_layout.h"

#include <algorithm>

namespace korvanth::ThreeTilesMatch {
namespace {

using Manager = ThreeTilesMatchGameManager;

/// World units to one step of a layout, which is half a card.
constexpr Vec2 cellSize{0.25f, -0.3f};
// Has to exceed every card's x in size, so that the first card replaces both starting edges in
// centerBoard.
constexpr float beyondAnyBoard = 999;

} // namespace

// Deals a board onto an empty table: cards are appended to the list, so clearTiles must have run
// before. A level without a layout, or one whose layout does not parse, gets no cards.
void Manager::generateTiles(int level) {
    Log::info("generateTiles, level {0}", level);
    const std::string* text = chooseLayout(level);
    if (!text)
        return;
    std::vector<CardPlace> places;
    // The whole text is parsed before the first card is made, so a faulty layout never leaves half
    // a board behind.
    try {
        places = parseLayout(*text, cardSprites.size());
    } catch (const std::invalid_argument& fault) {
        Log::error("the board of level {}: {}", level, fault.what());
        return;
    }
    numberOfTiles = static_cast<int>(places.size());
    // The damage of a match depends on how many cards were dealt, so it is worked out anew for
    // each board.
    computeMatchDamage(numberOfTiles);
    for (const CardPlace& place : places)
        createTile(place);
    centerBoard();
    // Comes last because a card's mask depends on the others: one made later may lie on top of it.
    updateTilesDisplay();
}

const std::string* Manager::chooseLayout(int level) const {
    // In a fight, an enemy with layouts of its own takes precedence and one of them is drawn at
    // random, whatever the level. In all other cases the level is the index into the manager's
    // list, and an index outside it gives null.
    const EnemySheep* sheep = mode == GameMode::Fight ? enemySheep() : nullptr;
    if (sheep && !sheep->tilesConfigText.empty()) {
        const std::size_t index = Random::index(sheep->tilesConfigText);
        Log::info("idx: {0}, count: {1}", index, sheep->tilesConfigText.size());
        return &sheep->tilesConfigText[index];
    }
    return level >= 0 && level < levelCount() ? &tilesConfigText[static_cast<std::size_t>(level)] : nullptr;
}

void Manager::createTile(const CardPlace& place) {
    // Columns run right and rows run down, as the step in y is negative: column 2, row 1 lies 0.5
    // to the right of the top left point and 0.3 below it. The layer becomes the depth, where a
    // greater z means further up in the pile.
    const Vec3 position = withDepth(cardAreaTopLeftPoint.xy() + place.cell * cellSize, static_cast<float>(place.layer));
    const Ref<Tile> card = instantiate(*tileTemplate, position).component<Tile>();
    card->setPicture(cardSprites[static_cast<std::size_t>(place.spriteIndex)]);
    card->setDrawnLayer(place.layer);
    tiles.push_back(card);
}

// Makes the margins on both sides of the screen equal by moving the cards, not the camera. With 1
// unit free on the left and 3 on the right, each card moves (3 - 1) / 2 = 1 to the right, which
// leaves 2 on either side.
void Manager::centerBoard() {
    float xMin = beyondAnyBoard;
    float xMax = -beyondAnyBoard;
    for (const Tile* card : tiles) {
        xMin = std::min(xMin, card->object().position().x);
        xMax = std::max(xMax, card->object().position().x);
    }
    const Ref<Camera> camera = Camera::main();
    const Vec2 left = camera->screenToWorld({});
    const Vec2 right = camera->screenToWorld({Screen::extent().x, 0});
    const float gapLeft = xMin - left.x;
    const float gapRight = right.x - xMax;
    for (const Tile* card : tiles)
        card->object().moveBy({(gapRight - gapLeft) / 2, 0});
    Log::info("xMin: {0}, xMax: {1}, bl:{2}, br:{3}, gapLeft: {4}, gapRight: {5}", xMin, xMax, left, right, gapLeft,
              gapRight);
}

void Manager::clearTiles() {
    for (const Tile* card : tiles) {
        if (!card || card->hasVanished())
            continue;
        // It lives to the end of the frame, and must not cover the cards that are dealt before then.
        card->object().setActive(false);
        card->object().destroy();
    }
    // The bar and the undo stacks refer to cards of the old board, so they are emptied along with
    // it.
    tiles.clear();
    tileMatchingList.clear();
    prevTileGOStack.clear();
    prevTilePosStack.clear();
    undoLeftGap_ = false;
    // Lets update judge the new board. A caller that wants the game to stay at rest, such as
    // backToMainMenu, sets it again afterwards.
    finished = false;
}

// Looks for a collider that touches the card's bounds and lies higher. The id names one to leave
// out, which lets CheckTileOverlapped ask what would cover the card once the taken one is gone.
bool Manager::isAnyAboveTile(const Tile& card, int excludeHashCode) {
    const Collider& box = card.collider();
    Log::info("boxCollider: {0}, hash: {1}", box, box.id());
    const std::vector<Collider*> overlapping = Physics::overlapArea(box.bounds());
    Log::info("above tiles count: {0}", overlapping.size());
    return std::ranges::any_of(overlapping, [&](const Collider* other) {
        Log::info("above otherCollider: {0}, hash: {1}", *other, other->id());
        // The comparison is strict, so neighbours at the same depth do not cover one another.
        return other->id() != excludeHashCode && other->object().position().z > card.depth();
    });
}

// Checks each card of the board afresh, which is needed after a deal or an undo. A tap needs only
// the neighbours of the taken card, which CheckTileOverlapped visits.
void Manager::updateTilesDisplay() {
    for (Tile* card : tiles) {
        if (!card)
            continue;
        // A card on its way to the bar passes under others, which do not cover it.
        card->showMask(card->collider().enabled() && isAnyAboveTile(*card, 0));
        if (card->isMasked())
            Log::info("tile {0} (hash: {1}) has above tile", card->name, card->id());
        else
            Log::info("tile {0} (hash: {1}) has no above tile", card->name, card->id());
    }
}

// Runs while the taken card still lies in its place, since its bounds are what finds the cards
// beneath it.
void Manager::CheckTileOverlapped(const Tile& taken) {
    for (const Collider* other : Physics::overlapArea(taken.collider().bounds())) {
        Tile* card = other->object().component<Tile>();
        if (!card)
            continue;
        Log::info("otherCollider: {0}, hash: {1}", *other, other->id());
        // With cards piled on layers 0, 1 and 2, taking the top one frees the card on 1. The card
        // on 0 also touches it but stays covered by the one on 1.
        if (card->depth() < taken.depth() && !isAnyAboveTile(*card, taken.collider().id())) {
            card->isOverlapped = false;
            card->object().setPosition(card->object().position() + Vec3{0, 0, 1});
        }
        if (card->isOverlapped) {
            Log::info("Still overlapped.");
        } else {
            card->showMask(false);
            Log::info("Tile {} is not overlapped anymore.", card->name);
        }
    }
}

// Hands the places of the present cards out again in random order. Position and drawn layer travel
// as a pair, so a card is drawn on the layer of the place it gets.
void Manager::shuffle() {
    std::vector<std::pair<Vec3, int>> places;
    for (const Tile* card : tiles)
        if (card)
            places.emplace_back(card->object().position(), card->drawnLayer());
    Random::shuffle(places);
    // Skips the same null entries as the loop above, so there is exactly one place for each card.
    for (Tile* card : tiles) {
        if (!card)
            continue;
        card->object().setPosition(places.back().first);
        card->setDrawnLayer(places.back().second);
        places.pop_back();
    }
}

} // namespace korvanth::ThreeTilesMatch
