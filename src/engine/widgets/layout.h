// Lines up the active children that have a rectangle, each at its own size, and keeps them so.
#pragma once

#include "engine/widgets/graphic.h"

namespace korvanth {

class Layout : public Widget {
public:
    enum class Kind { Row, Column, Grid };

    Kind kind = Kind::Column;
    /// Of a grid; 0 for as many as fit.
    int columns = 0;
    Vec2 spacing{8, 8};
    Margin padding;
    /// Where the children gather in the rectangle.
    Anchor alignment = Anchor::Center;
    /// Makes the rectangle just long enough: a row's width, or else the height. A scroll view's content needs it.
    bool fitSize = false;

    void describe(Schema& schema) override;
    void start() override { arrange(); }
    void lateUpdate() override { arrange(); }

    /// For code that needs the places before the frame ends.
    void arrange();
};

} // namespace korvanth
