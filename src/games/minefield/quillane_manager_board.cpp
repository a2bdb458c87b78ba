// Building the mine field's cells and bringing them onto the screen.
#include "core/show.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/system/log.h"
#include "engine/widgets/even_grid.h"
#include "engine/widgets/pan_zoom.h"
#include "engine/widgets/text.h"
#include "gameflow/level_manager.h"
#include "games/minefield/quillane_manager.h"
#include "games/minefield/quillane_tile.h"
#include "ui/widgets/layout_util.h"

#include <algorithm>

namespace korvanth {
namespace {

/// The share of the screen that a board may fill without being shown shrunk at first.
constexpr float fittingShare = 0.9f;
constexpr float zoomInDuration = 0.5f;
/// The zoom begins while so many rows have yet to appear.
constexpr int rowsAppearingInZoom = 6;

} // namespace

// The steps build on each other: the plan gives the size, the cells need the size, the fitting
// reads the laid out corners, and the mines need the count of present cells.
void QuillaneManager::start() {
    const FieldPlan plan = choosePlan();
    rows = plan.rows;
    cols = plan.cols;
    minesIntensityRatio = plan.density.value_or(minesIntensityRatio);
    createTiles(plan);

    PanZoom& pan = *Ref(tileGrid->component<PanZoom>());
    layOutTiles(pan);
    fitOnScreen(pan);
    followGestures(pan);

    totalTilesCount = static_cast<int>(std::ranges::count(tiles, false, &QuillaneTile::isEmptyLand));
    // Gaps do not count towards the density. A board of 108 present cells at 0.1 gives 10.8, so 11
    // mines, and even a density near zero leaves one.
    totalMinesCount = std::max(roundToInt(minesIntensityRatio * static_cast<float>(totalTilesCount)), 1);
    // Set before the mines are laid, because generateMines takes any shortfall of room off this
    // count as well as off the total.
    setRemainMinesCount(totalMinesCount);
    // Otherwise the board stays without mines until the first opening calls ensureMines.
    if (!forbidMineForFirstOpenedTile)
        generateMines();

    captionEndPanels();
    for (Object* button : {sampleAndStatButton, autoOpenButton})
        show(button, isDebug());
}

// Falls back to the component's own rows and cols when the level number has no entry or its entry
// cannot be read. In the second case levelConfig still holds the entry that failed.
FieldPlan QuillaneManager::choosePlan() {
    const main::LevelManager* levels = main::LevelManager::Instance;
    if (levels && levels->level >= 0 && levels->level < std::ssize(levels->levelsConfig)) {
        levelConfig = levels->levelsConfig[static_cast<std::size_t>(levels->level)];
        try {
            return FieldPlan::read(levelConfig);
        } catch (const std::exception& fault) {
            Log::error("the mine field of level {}: {}", levels->level, fault.what());
        }
    }
    return {rows, cols};
}

// The order of the list is the address of a cell. With 9 columns, index 21 becomes row 2, column
// 3, and tileAt turns that back into 2 * 9 + 3.
void QuillaneManager::createTiles(const FieldPlan& plan) {
    for (int i = 0; i < rows * cols; ++i) {
        const Ref<QuillaneTile> tile = instantiate(*tileTemplate, tileGrid).component<QuillaneTile>();
        tile->row = i / cols;
        tile->col = i % cols;
        if (isDebug())
            tile->text->text = fmt::format("{0}, {1}", tile->row, tile->col);
        // This has to come before setIsEmptyLand, which gives a gap its full size back.
        tile->object().setLocalScale({});
        // At 0.04 seconds a row, row 11 begins to appear after 0.44 seconds.
        tile->appearZoomInStartDelay = tileGroupAnimationInterval * static_cast<float>(tile->row);
        tile->setIsEmptyLand(plan.emptyLands.contains(tile->place()));
        tiles.push_back(tile);
    }
    // A second pass, since a cell can find its neighbours only once the whole list exists and the
    // gaps are known.
    for (QuillaneTile* tile : tiles)
        tile->adjacentTiles = tile->getAdjacentTiles();
}

QuillaneTile* QuillaneManager::tileAt(CellPlace place) const {
    // The column needs its own check: on 9 columns, row 2 and column 9 would otherwise give index
    // 27, the first cell of row 3.
    const bool inside = place.row >= 0 && place.row < rows && place.col >= 0 && place.col < cols;
    return inside ? tiles.at(static_cast<std::size_t>(place.row * cols + place.col)).get() : nullptr;
}

// Needs at least one cell. The first and last cells bound the panning even when they are gaps,
// which is why a hidden cell keeps its full size.
void QuillaneManager::layOutTiles(PanZoom& pan) {
    std::vector<Object*> cells;
    for (const QuillaneTile* tile : tiles)
        cells.push_back(&tile->object());
    pan.topLeftLimit = &Rect::of(*cells.at(0));
    pan.bottomRightLimit = &Rect::of(*cells.back());
    LayoutUtil::gridLayout(cells, rows, cols, static_cast<float>(tilePadding), true, true);
    tileGrid->addComponent<EvenGrid>().cols = cols;
}

// A board that is too large shows whole at first and then grows to its full size, for the player to pan.
void QuillaneManager::fitOnScreen(const PanZoom& pan) {
    const Affine toScreen = pan.rect().localToScreen();
    const Vec2 first = toScreen.point(pan.topLeftLimit->object().localPosition());
    const Vec2 last = toScreen.point(pan.bottomRightLimit->object().localPosition());
    // The distance between the corner cells' positions is one cell short of the whole board, so a
    // cell's size is added. The heights are subtracted the other way round because the first row
    // is the upper one.
    const Vec2 layout = Vec2{last.x - first.x, first.y - last.y} + toScreen.direction(pan.topLeftLimit->size());
    const float widthRatio = layout.x / (fittingShare * Screen::extent().x);
    const float heightRatio = layout.y / (fittingShare * pan.view().size().y);
    Log::info("top-left and bottom-right point screen position: {0}, {1}, layout width on screen: {2}, layout width to "
              "screen width ratio: {3}, layout height on screen: {4}, layout height to screen width ratio: {5}",
              first, last, layout.x, widthRatio, layout.y, heightRatio);

    // The tighter direction decides: ratios of 1.25 and 0.8 give a scale of 0.8. A board that
    // already fits is left alone, not enlarged.
    const float scale = 1 / std::max(widthRatio, heightRatio);
    if (scale >= 1)
        return;
    Log::info("need fit layout");
    tileGrid->setLocalScale({scale, scale, 1});
    // With 12 rows this waits 6 * 0.04 = 0.24 seconds; with six rows or fewer the zoom starts at
    // once.
    const float delay = tileGroupAnimationInterval * static_cast<float>(std::max(0, rows - rowsAppearingInZoom));
    Tweens::scale(*tileGrid, {1, 1, 1}, zoomInDuration).after(delay);
}

// So that panning and zooming never open a cell.
void QuillaneManager::followGestures(PanZoom& pan) {
    // Each signal asks for both states afresh, so a pinch that ends during a drag does not switch
    // the buttons back on too early.
    for (Signal<>* change : {&pan.dragged, &pan.dragEnded, &pan.pinchStarted, &pan.pinchEnded})
        change->add(*this, [this, &pan] { setAllTilesButtonsEnabled(!pan.isDragging() && !pan.isPinching()); });
}

} // namespace korvanth
