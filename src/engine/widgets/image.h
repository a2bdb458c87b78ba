// A picture in the interface. A sprite with a border is sliced; without a sprite the image is a plain colour.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/widgets/graphic.h"

namespace korvanth {

class Image : public Graphic {
public:
    /// Left to right, bottom to top, or clockwise from twelve.
    enum class Fill { Horizontal, Vertical, Radial };

    Sprite sprite;
    /// Shows the whole picture unstretched, as large as fits.
    bool preserveAspect = false;
    /// With `preserveAspect`: as small as covers the rectangle, reaching out of it along one side. For backdrops.
    bool covers = false;
    /// Repeats the picture at its own size.
    bool tiled = false;
    /// Thickens or thins a sliced border, and sizes tiles.
    float pixelSize = 1;
    /// The part that shows, from 0 to 1.
    float fillAmount = 1;
    Fill fill = Fill::Horizontal;

    void describe(Schema& schema) override;
    void draw(Painter& painter, const Affine& toScreen, Color shown) override;
};

} // namespace korvanth
