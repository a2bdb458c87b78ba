// One cell of the mine field. It goes from closed, or flagged, to opened; only a revive closes an opened mine again.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "games/minefield/field_plan.h"

namespace korvanth {

class Image;
class Text;

class QuillaneTile : public Component {
public:
    int row = 0;
    int col = 0;
    bool isMine = false;
    bool isOpened = false;
    bool isMarkedFor3BV = false;
    /// The present cells around it. The cells of a board live and die together.
    std::vector<QuillaneTile*> adjacentTiles;
    int adjacentMineCount = 0;

    /// These are switched on and off as components, so that a cell of a huge board can be a single object.
    Ref<Text> text;
    Ref<Image> mineImage, flagImage, flagHintImage;
    Vec3 openShakeStrengthVec{1, 1, 1};
    /// Seconds. An opened mine kills when they are over.
    float openShakeDuration = 0.5f;
    float appearZoomInStartDelay = 0;
    Color unopenedColor;

    void describe(Schema& schema) override;
    void start() override;

    CellPlace place() const { return {row, col}; }
    /// A missing cell.
    bool isEmptyLand() const { return isEmptyLand_; }
    void setIsEmptyLand(bool empty);
    bool isSafe() const { return !isEmptyLand_ && !isMine; }

    bool isFlagged() const { return isFlagged_; }
    void setIsFlagged(bool flagged);
    /// The pale flag that closed cells show in flag mode.
    bool isFlagHinted() const { return isFlagHinted_; }
    void setIsFlagHinted(bool hinted);

    /// A tap, or with `fromNeighbour` a step of a cascade. In flag mode a tap flags instead.
    void open(bool fromNeighbour);
    void closeMine();

    /// Row by row, from the upper left one.
    std::vector<QuillaneTile*> getAdjacentTiles() const;
    void updateAdjacentMineCount();

private:
    Image& background() const;
    Routine appear();
    void toggleFlag();
    Routine reveal();
    Routine explode();
    void showCount();

    bool isEmptyLand_ = false;
    bool isFlagged_ = false;
    bool isFlagHinted_ = false;
    Tween zoomIn_;
};

} // namespace korvanth
