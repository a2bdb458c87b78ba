/*
 * Reads a drawing's measures from its root element once, then draws it at whatever scale is asked
 * for by adding attributes to that element. The constructor checks the text and remembers where
 * the root's attributes end. `rasterizeLater` packs the shared text and that position into a job,
 * and `rasterize` runs such a job on the spot.
 */
#include "engine/assets/svg_artwork.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace korvanth {
namespace {

// The name must follow white space, so that `width` is not found inside `stroke-width`. Either
// kind of quote will do, as the value ends at the next quote like its first. The result points
// into `element`.
std::optional<std::string_view> attribute(std::string_view element, std::string_view name) {
    const std::string opening = fmt::format("{}=", name);
    for (auto at = element.find(opening); at != element.npos; at = element.find(opening, at + 1)) {
        const auto quote = at + opening.size();
        if (std::isspace(static_cast<unsigned char>(element[at - 1])) && quote < element.size())
            return element.substr(quote + 1, element.find(element[quote], quote + 1) - quote - 1);
    }
    return std::nullopt;
}

/// Leaves the numbers alone if the attribute is absent; false if it has too few.
template <class... Numbers>
bool readNumbers(std::string_view element, std::string_view name, Numbers&... numbers) {
    const auto value = attribute(element, name);
    if (!value)
        return true;
    std::istringstream stream{std::string(*value)};
    return !(stream >> ... >> numbers).fail();
}

} // namespace

SvgArtwork::SvgArtwork(std::string spritePath, std::string source) {
    path = std::move(spritePath);
    std::string text = std::move(source);
    const auto require = [this](bool condition, std::string_view need) {
        if (!condition)
            throw std::runtime_error(fmt::format("sprites/{}.svg needs {}", path, need));
    };

    // Without "<svg" the second search starts at `npos` and finds nothing either, so one check
    // covers a missing element and an unclosed one.
    const auto rootStart = text.find("<svg");
    rootEnd_ = text.find('>', rootStart);
    require(rootEnd_ != text.npos, "an <svg> element");
    // In `<svg ... />` new attributes have to go before the slash.
    if (text[rootEnd_ - 1] == '/')
        --rootEnd_;
    const std::string root = text.substr(rootStart, rootEnd_ - rootStart);

    Vec2 pixels;
    // An absent width or height leaves its 0 in place and is caught here.
    require(readNumbers(root, "width", pixels.x) && readNumbers(root, "height", pixels.y) && pixels.x > 0 &&
                pixels.y > 0,
            "a width and a height above 0");
    require(readNumbers(root, "data-pivot", pivot.x, pivot.y), "two numbers in data-pivot");
    require(readNumbers(root, "data-border", border.left, border.top, border.right, border.bottom),
            "four numbers in data-border");
    size = pixels / pixelsPerUnit;

    // Without a viewBox, another width would crop the drawing instead of scaling it. A drawing of
    // 64 by 48 gets "0 0 64 48", and `rootEnd_` moves behind it.
    if (!attribute(root, "viewBox")) {
        const std::string viewBox = fmt::format(R"( viewBox="0 0 {} {}")", pixels.x, pixels.y);
        text.insert(rootEnd_, viewBox);
        rootEnd_ += viewBox.size();
    }
    text_ = std::make_shared<const std::string>(std::move(text));
}

Bitmap SvgArtwork::rasterize(float scale) const {
    return rasterizeLater(scale)();
}

std::function<Bitmap()> SvgArtwork::rasterizeLater(float scale) const {
    // The reader's own scaling can leave a half-covered last row, which shows as a seam between tiles. It heeds the
    // last of two equal attributes, so the drawing is given a whole number of pixels to fill instead.
    const Vec2 pixels = size * (pixelsPerUnit * scale);
    // A width of 33 at scale 1.25 is 41.25 and becomes 41; a tiny scale still gives one pixel.
    const Vec2i whole{std::max(1, roundToInt(pixels.x)), std::max(1, roundToInt(pixels.y))};
    // The job holds all it needs and not `this`, so it may outlive the artwork.
    return [text = text_, rootEnd = rootEnd_, whole, what = "the sprite " + path] {
        std::string sized = *text;
        sized.insert(rootEnd, fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", whole.x, whole.y));
        return Bitmap::fromSvg(sized, what);
    };
}

} // namespace korvanth
