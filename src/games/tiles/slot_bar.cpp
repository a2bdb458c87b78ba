// Tapping a card, its way into the slot bar, and the match of three.
#include "actors/level_access.h"
#include "core/util.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/widgets/pointer.h"
#include "games/tiles/three_tiles_match_game_manager.h"
#include "games/tiles/tile_layout.h"

#include <algorithm>

namespace korvanth::ThreeTilesMatch {
namespace {

using Manager = ThreeTilesMatchGameManager;

// World units
constexpr float barBelowBoardTop = 4.3f;
// Slot 0 lies at -1.1 and each further one 0.5 to the right, so slot 3 is at 0.4.
constexpr float firstSlotX = -1.1f;
constexpr float slotPitch = 0.5f;

// Seconds
constexpr float shrinkDuration = 0.15f;
constexpr float repackDelay = 1.5f;
constexpr float repackDuration = 0.25f;

constexpr std::size_t tapQuerySize = 20;

} // namespace

// Must run before the first tap, because takeTile looks its slot up with at(), which throws for a
// missing one.
void Manager::InitPositions() {
    const float y = cardAreaTopLeftPoint.y - barBelowBoardTop;
    matchingArea->moveTo({matchingArea->position().x, y});
    slotPositions.clear();
    for (int i = 0; i < tileMatchingMaxCapacity; ++i)
        slotPositions.push_back({firstSlotX + slotPitch * static_cast<float>(i), y, 0});
}

void Manager::handleTap() {
    // A tap on a dialog or an ad is not meant for the card behind it.
    if (!Input::pressed(Key::MouseLeft) || Pointer::isOverInterface())
        return;
    std::array<Collider*, tapQuerySize> hits{};
    const std::size_t count = Physics::overlapPoint(Util::mouseWorldPosition(), filter, hits);
    Log::info("hit count: {0}", count);
    // Only the first count entries have been filled. The first card without a mask is taken and
    // ends the search, so one tap never takes two; covered cards are passed over.
    for (const Collider* hit : std::span(hits).first(count)) {
        Tile* card = hit->object().component<Tile>();
        if (!card)
            continue;
        Log::info("hit.gameObject: {0}", hit->object());
        Log::info("mask enabled: {0}", card->isMasked());
        if (!card->isMasked())
            return takeTile(*card);
    }
}

// Keeps a strict order: the neighbours and the place for an undo are read while the card still
// lies on the board, then room is made in the bar, and only then does the card join the list.
void Manager::takeTile(Tile& card) {
    playSoundAt("flip", card.object().position());
    card.land(); // It may be on its way back from an undo.
    CheckTileOverlapped(card);
    const int index = ValidPosition(card);
    Log::info("validPos: {0}", index);
    // After an undo the cards may stand with a gap between them. All are sent to their packed
    // slots first; the call below then redirects those that must make room for the new card.
    if (std::exchange(undoLeftGap_, false))
        sendToSlots(moveToMatchAreaDuration);
    RearrangeMatchingArrayFrom(index);

    // Saved before the card flies off, as this is where an undo returns it. Both stacks must grow
    // together, since revertAction pops them in pairs.
    prevTilePosStack.push_back(card.object().position());
    prevTileGOStack.emplace_back(&card);
    MoveTileToMatchingArea(card, slotPositions.at(static_cast<std::size_t>(index)));
    --numberOfTiles;
    card.setOnBoard(false);
    tileMatchingList.emplace(tileMatchingList.begin() + index, &card);
    // A match has to leave the list before the win is checked, which asks for an empty bar.
    CheckMatch(card);
    CheckWinCondition();
}

// Puts a card right behind the last one of its name, or at the end if there is none. With A B A C
// in the bar, a new A gets index 3 and a new D gets 4.
int Manager::ValidPosition(const Tile& card) const {
    for (std::size_t after = tileMatchingList.size(); after > 0; --after)
        if (tileMatchingList[after - 1]->name == card.name)
            return static_cast<int>(after);
    return static_cast<int>(tileMatchingList.size());
}

// Only sends the cards on their way; the list itself changes later in takeTile. With four cards
// and index 3, the card in slot 3 flies to slot 4 and the others stay.
void Manager::RearrangeMatchingArrayFrom(int index) {
    for (std::size_t slot = tileMatchingList.size(); slot > static_cast<std::size_t>(index); --slot)
        MoveTileToMatchingArea(*tileMatchingList[slot - 1], slotPositions.at(slot));
}

void Manager::MoveTileToMatchingArea(Tile& card, Vec3 destination) const {
    card.flyTo(destination, moveToMatchAreaDuration);
}

void Manager::CheckMatch(const Tile& card) {
    const auto isAlike = [&card](const Tile* other) { return other->name == card.name; };
    if (std::ranges::count_if(tileMatchingList, isAlike) < matchSize)
        return;
    // Relies on ValidPosition keeping cards of one name side by side: the first one found and
    // those right after it are the match.
    const std::span matched(std::ranges::find_if(tileMatchingList, isAlike), matchSize);
    const Vec3 middle = matched[1]->object().position();
    // Pictures that are already destroyed are dropped here, so the list does not grow with each
    // match.
    std::erase_if(shrinking_, [](const Ref<Object>& picture) { return !picture; });
    for (Tile* each : matched) {
        // Kept so that levelFinished can remove the pictures that have not shrunk away by then.
        shrinking_.emplace_back(&each->object());
        each->vanish(matchEffectDelay, shrinkDuration);
    }
    // The cards leave the list at once, though they are still to be seen, so their slots are free
    // for the next tap. The span above points into this list and must not be used from here on.
    std::erase_if(tileMatchingList, isAlike);

    Tweens::delayedCall(*this, matchEffectDelay + shrinkDuration, [this, middle] {
        playSoundAt("match", middle);
        if (!matchedParticle)
            return;
        matchedParticle->object().setPosition(middle);
        matchedParticle->restart();
    }).inRealTime();
    // Closes the gap once the match has shrunk. FillTile goes by the list as it is at that time,
    // so cards taken in the meantime are sent to their right slots as well.
    Tweens::delayedCall(*this, repackDelay, [this] { FillTile(); }).inRealTime();
    if (mode == GameMode::Fight)
        startRoutine(delayAttack());
}

void Manager::FillTile() {
    sendToSlots(repackDuration);
}

void Manager::sendToSlots(float duration) {
    for (std::size_t slot = 0; slot < tileMatchingList.size(); ++slot)
        tileMatchingList[slot]->flyTo(slotPositions.at(slot), duration);
}

} // namespace korvanth::ThreeTilesMatch
