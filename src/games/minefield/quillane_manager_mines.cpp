// Placing the mines, and measuring how hard they make the board.
#include "engine/math/random.h"
#include "engine/system/log.h"
#include "engine/widgets/text.h"
#include "games/minefield/quillane_manager.h"
#include "games/minefield/quillane_tile.h"

#include <algorithm>

namespace korvanth {
namespace {

/// A double on purpose: a density that is written as 0.205 is a float just below it.
constexpr double denseBoard = 0.205;
/// On a dense board, the chance that the first tap is given a region.
constexpr float openingChance = 0.25f;

/// Marks all that one tap on this cell would open. It keeps a list, since a large region would overflow the stack.
void floodMark(QuillaneTile& origin) {
    origin.isMarkedFor3BV = true;
    std::vector<QuillaneTile*> waiting{&origin};
    while (!waiting.empty()) {
        const QuillaneTile* tile = waiting.back();
        waiting.pop_back();
        if (tile->adjacentMineCount > 0)
            continue;
        for (QuillaneTile* neighbour : tile->adjacentTiles)
            if (!std::exchange(neighbour->isMarkedFor3BV, true))
                waiting.push_back(neighbour);
    }
}

} // namespace

void QuillaneManager::ensureMines(const QuillaneTile& firstOpened) {
    if (isMinesGenerated)
        return;
    std::vector<CellPlace> spared{firstOpened.place()};
    const bool wantsRegion = static_cast<double>(minesIntensityRatio) >= denseBoard && Random::value() < openingChance;
    if (wantsRegion && std::ssize(firstOpened.adjacentTiles) < safeTilesCount())
        for (const QuillaneTile* neighbour : firstOpened.adjacentTiles)
            spared.push_back(neighbour->place());
    generateMines(spared);
}

void QuillaneManager::generateMines(std::span<const CellPlace> excludePos) {
    const auto isFree = [excludePos](const QuillaneTile* tile) {
        return tile->isSafe() && std::ranges::count(excludePos, tile->place()) == 0;
    };
    if (const auto room = static_cast<int>(std::ranges::count_if(tiles, isFree)); room < totalMinesCount) {
        setRemainMinesCount(remainMinesCount_ - (totalMinesCount - room));
        totalMinesCount = room;
    }

    for (int placed = 0; placed < totalMinesCount;) {
        QuillaneTile* tile = tileAt({Random::range(0, rows), Random::range(0, cols)});
        if (!excludePos.empty())
            Log::info("excludePos count: {0}", excludePos.size());
        if (!isFree(tile))
            continue;
        tile->isMine = true;
        if (isDebug())
            tile->text->text += "M";
        ++placed;
    }
    isMinesGenerated = true;
    for (QuillaneTile* tile : tiles)
        tile->updateAdjacentMineCount();
    bbbv = calculate3BV();
}

int QuillaneManager::calculate3BV() {
    int taps = 0;
    for (const bool regions : {true, false}) {
        for (QuillaneTile* tile : tiles) {
            if (tile->isSafe() && !tile->isMarkedFor3BV && (tile->adjacentMineCount == 0) == regions) {
                floodMark(*tile);
                ++taps;
            }
        }
    }
    return taps;
}

float QuillaneManager::calculateFirstOpenedTileIsOpeningProb() const {
    const auto zeros = std::ranges::count(tiles, 0, [](const QuillaneTile* tile) { return tile->adjacentMineCount; });
    return totalTilesCount > 0 ? static_cast<float>(zeros) / static_cast<float>(totalTilesCount) : 0;
}

void QuillaneManager::reset() {
    for (QuillaneTile* tile : tiles) {
        tile->isMine = tile->isMarkedFor3BV = false;
        tile->text->text.clear();
    }
}

} // namespace korvanth
