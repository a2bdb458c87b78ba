/*
 * Runs one cell from its appearance to being flagged, opened or blown up. Taps and cascade steps
 * both enter through open, which checks whether the cell may open, marks it and starts reveal.
 * After a short delay reveal shows the result and, where no mine is near, calls open on the
 * neighbours, so a region spreads ring by ring. The mines, the counts, flag mode and the win are
 * shared state in the manager, which must have filled adjacentTiles before a cell is opened.
 */
#include "games/minefield/quillane_tile.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "core/util.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/system/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "games/minefield/quillane_manager.h"

#include <algorithm>

namespace korvanth {
namespace {

/// Seconds from opening a cell to seeing it, and so from one ring of a cascade to the next.
constexpr float revealDelay = 0.02f;
constexpr std::size_t maxNeighbours = 8;
constexpr Vec3 fullSize{1, 1, 1};

QuillaneManager& field() {
    return *QuillaneManager::Instance;
}

} // namespace

void QuillaneTile::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, row, col, isMine, isOpened, adjacentMineCount, text, mineImage, flagImage, flagHintImage,
                      openShakeStrengthVec, openShakeDuration);
    schema.property("isFlagged", &QuillaneTile::isFlagged);
}

void QuillaneTile::start() {
    // Kept before an opening repaints the cell, so that closeMine can put it back.
    unopenedColor = background().color;
    Ref(object().component<Button>())->onClick.add(*this, [this] {
        playSound("flip");
        open(false);
    });
    startRoutine(appear());
}

Image& QuillaneTile::background() const {
    return *Ref(object().component<Image>());
}

Routine QuillaneTile::appear() {
    co_await realSeconds(appearZoomInStartDelay);
    // A cascade may have opened the cell during the wait; it then has its full size already.
    if (!isOpened)
        zoomIn_ = Tweens::scale(object(), fullSize, field().tileAppearZoomInDuration).inRealTime();
}

void QuillaneTile::setIsEmptyLand(bool empty) {
    isEmptyLand_ = empty;
    if (!empty)
        return;
    if (QuillaneManager::isDebug())
        background().color = Color::green;
    else
        object().setActive(false);
    // Hidden, it never zooms in; yet as a corner of the board it must have its size.
    object().setLocalScale(fullSize);
}

void QuillaneTile::setIsFlagged(bool flagged) {
    isFlagged_ = flagged;
    flagImage->setEnabled(flagged);
    // In flag mode this swaps the pale flag for the real one and back. The flag is stored first,
    // because setIsFlagHinted refuses a hint on a flagged cell.
    setIsFlagHinted(!isFlagHinted_);
}

void QuillaneTile::setIsFlagHinted(bool hinted) {
    if (isOpened || (hinted && isFlagged_))
        return;
    isFlagHinted_ = hinted;
    flagHintImage->setEnabled(hinted);
    flagHintImage->color.a = hinted ? field().flagHintAlpha : 1;
}

void QuillaneTile::open(bool fromNeighbour) {
    // Only taps are held back by takesTaps; a cascade that is under way runs on.
    if (isEmptyLand_ || isOpened || (!fromNeighbour && !field().takesTaps()))
        return;
    if (!fromNeighbour && field().isFlagging())
        return toggleFlag();
    // A flag stops taps and cascades alike.
    if (isFlagged_)
        return;

    // Comes after the flag checks, so that flagging never places the mines, and before reveal,
    // which needs to know where they are.
    field().ensureMines(*this);
    // Has to precede isOpened, since an opened cell ignores changes to its hint.
    setIsFlagHinted(false);
    // Set at once and not after the delay, so that several neighbours in a cascade cannot open the
    // same cell twice.
    isOpened = true;
    field().countOpening(*this, fromNeighbour);
    // A cascade can overtake the rows that are still appearing.
    zoomIn_.stop();
    object().setLocalScale(fullSize);
    Tweens::punchScale(object(), openShakeStrengthVec, openShakeDuration, 1, 1).inRealTime();
    startRoutine(reveal());
}

void QuillaneTile::toggleFlag() {
    // With 11 mines, the 11th flag brings the count to 0 and a 12th is refused. Taking a flag away
    // is still possible then.
    if (!isFlagged_ && field().remainMinesCount() <= 0)
        return;
    field().setRemainMinesCount(field().remainMinesCount() + (isFlagged_ ? 1 : -1));
    setIsFlagged(!isFlagged_);
    ++field().flagClicks;
}

Routine QuillaneTile::reveal() {
    co_await realSeconds(revealDelay);
    if (isMine) {
        co_await explode();
        co_return;
    }
    background().color = field().openedTileColor;
    field().showClearRate();
    Log::info("checkWin");
    field().checkWin();
    showCount();
    // A count of zero means that no neighbour is a mine, so a cascade never sets one off.
    if (adjacentMineCount == 0)
        for (QuillaneTile* neighbour : adjacentTiles)
            neighbour->open(true);
}

Routine QuillaneTile::explode() {
    background().color = field().mineTileBgColor;
    mineImage->setEnabled(true);
    // The player is not seen, but the effects of its death are.
    const Ref<Player> player = levelPlayer();
    player->object().setPosition(withDepth(Util::mouseWorldPosition()));
    co_await realSeconds(openShakeDuration);
    playSound("explosion");
    player->Death(true);
}

void QuillaneTile::showCount() {
    updateAdjacentMineCount();
    text->text = adjacentMineCount > 0 ? std::to_string(adjacentMineCount) : "";
    // A cell has at most 8 neighbours, so the count of 0 to 8 fits the nine colours.
    text->color = field().countTextColors[static_cast<std::size_t>(adjacentMineCount)];
}

// The mine itself stays in place. The hint comes last because it is refused while the cell counts
// as opened.
void QuillaneTile::closeMine() {
    background().color = unopenedColor;
    mineImage->setEnabled(false);
    isOpened = false;
    setIsFlagHinted(field().isFlagging());
}

std::vector<QuillaneTile*> QuillaneTile::getAdjacentTiles() const {
    std::vector<QuillaneTile*> found;
    found.reserve(maxNeighbours);
    for (const int down : {-1, 0, 1})
        for (const int right : {-1, 0, 1})
            if (QuillaneTile* other = field().tileAt({row + down, col + right}))
                if (other != this && !other->isEmptyLand_)
                    found.push_back(other);
    return found;
}

void QuillaneTile::updateAdjacentMineCount() {
    adjacentMineCount = static_cast<int>(std::ranges::count_if(adjacentTiles, &QuillaneTile::isMine));
}

} // namespace korvanth
