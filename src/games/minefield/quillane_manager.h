// The mine field: a grid of buttons, built from the current level's entry, inside a level whose player is hidden.
// A mine kills that player, the kill count shows the mines that are not flagged yet, and a new board is a new scene.
//
// Its sources, by concern: quillane_manager.cpp (settings, the state of play, the end), _board, _mines and _sampling.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "games/minefield/field_plan.h"

#include <span>

namespace korvanth {

class PanZoom;
class QuillaneTile;
class Text;

class QuillaneManager : public Component {
public:
    /// What a tap does: open or flag.
    enum class QuillaneOperationState { Nonmal, Flag };

    static inline Ref<QuillaneManager> Instance;

    // The board. The level's entry, if there is one, replaces the first three.

    int rows = 12;
    int cols = 9;
    float minesIntensityRatio = 0.1f;
    /// Places the mines only when the first cell is opened, and none there.
    bool forbidMineForFirstOpenedTile = false;
    main::LevelEntry levelConfig;
    /// Row by row, the missing ones too.
    std::vector<Ref<QuillaneTile>> tiles;
    /// The present cells.
    int totalTilesCount = 0;
    int totalMinesCount = 0;
    bool isMinesGenerated = false;
    /// The fewest taps that clear the board.
    int bbbv = 0;
    int openClicks = 0;
    int flagClicks = 0;

    // Its looks

    Ref<Object> tileTemplate;
    /// The cells' parent, which carries a `PanZoom`.
    Ref<Object> tileGrid;
    int tilePadding = 1;
    /// Seconds that a cell takes to appear, and between two rows.
    float tileAppearZoomInDuration = 0.2f;
    float tileGroupAnimationInterval = 0.04f;
    /// By the number of neighbouring mines.
    std::array<Color, 9> countTextColors;
    Color openedTileColor;
    Color mineTileBgColor;
    float flagHintAlpha = 0.5f;
    Ref<Object> topPanel;
    /// The clear rate as a plain number, and as a percentage.
    Ref<Text> clearRateText, clearRateTextTMP;

    // For developers

    /// Shown in debug mode only.
    Ref<Object> sampleAndStatButton, autoOpenButton;
    /// Where `sampleAndStat` keeps its records.
    std::string sampleFilePath = "quillane_samples.json";
    /// The chance that a first tap opens a region: on this board, and on average over the last sample.
    float firstOpenedTileIsOpeningProb = 0;
    float statFirstOpenedTileIsOpeningProb = 0;

    static bool isDebug();
    /// The caption of the end panels.
    static std::string convertLevelToLevelText(const std::string& level);

    void describe(Schema& schema) override;
    void onCreate() override;
    void start() override;

    /// Null outside the board.
    QuillaneTile* tileAt(CellPlace place) const;

    // The state of play

    int remainMinesCount() const { return remainMinesCount_; }
    void setRemainMinesCount(int count);
    QuillaneOperationState operationState() const { return operationState_; }
    void setOperationState(QuillaneOperationState state);
    bool isFlagging() const { return operationState_ == QuillaneOperationState::Flag; }
    bool allTilesButtonsEnabled() const { return allTilesButtonsEnabled_; }
    void setAllTilesButtonsEnabled(bool enabled);
    /// Fades the top panel away.
    bool focusMode() const { return focusMode_; }
    void setFocusMode(bool focused);

    /// Not while a mine is open, nor once the board is won.
    bool takesTaps() const { return !openedMine_ && !won_; }
    void countOpening(QuillaneTile& tile, bool fromNeighbour);
    int clicks() const { return openClicks + flagClicks; }
    /// The share of the safe cells that are open.
    float getClearRate() const;
    void showClearRate() const;
    void checkWin();
    /// Closes the opened mine again.
    void revive();

    // The mines

    /// Places the mines, if they have been waiting for this first opening.
    void ensureMines(const QuillaneTile& firstOpened);
    /// Lowers `totalMinesCount` if there are not enough cells for it.
    void generateMines(std::span<const CellPlace> excludePos = {});
    /// Marks the cells that it counts, until `reset`.
    int calculate3BV();
    float calculateFirstOpenedTileIsOpeningProb() const;
    /// Takes away the mines, the marks and the texts.
    void reset();

    void autoOpen();
    /// Mines the live board a thousand times, so it is for use before play.
    void sampleAndStat();

private:
    FieldPlan choosePlan();
    void createTiles(const FieldPlan& plan);
    void layOutTiles(PanZoom& pan);
    void fitOnScreen(const PanZoom& pan);
    void followGestures(PanZoom& pan);
    void captionEndPanels() const;
    void finishLevel() const;
    int safeTilesCount() const { return totalTilesCount - totalMinesCount; }

    int remainMinesCount_ = 0;
    QuillaneOperationState operationState_ = QuillaneOperationState::Nonmal;
    bool allTilesButtonsEnabled_ = true;
    bool focusMode_ = false;
    /// Kept up to date, because every cell of a cascade asks for it.
    int openedSafeCount_ = 0;
    Ref<QuillaneTile> openedMine_;
    bool won_ = false;
};

} // namespace korvanth
