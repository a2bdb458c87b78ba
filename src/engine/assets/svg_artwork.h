// A drawing in SVG. The root element gives its measures: `width` and `height`, and optionally `data-pivot="x y"` and
// `data-border="left top right bottom"`.
#pragma once

#include "engine/assets/artwork.h"

#include <memory>

namespace korvanth {

class SvgArtwork final : public Artwork {
public:
    /// Throws if the root element is missing or its measures make no sense.
    SvgArtwork(std::string spritePath, std::string text);

    bool scalable() const override { return true; }
    Bitmap rasterize(float scale) const override;
    std::function<Bitmap()> rasterizeLater(float scale) const override;

private:
    /// Shared with the jobs that draw it.
    std::shared_ptr<const std::string> text_;
    /// Where further attributes can be put into the root element.
    std::size_t rootEnd_ = 0;
};

} // namespace korvanth
