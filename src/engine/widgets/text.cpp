/*
 * Lays out a string when it is asked for and keeps the result until something that shaped it
 * changes. `draw` and `fittedStyle` both go through `layout`, which builds a `Request` from the
 * settings and the rectangle and compares it and the text with those of the last layout. The kept
 * members are mutable because this happens in const methods. `Outline` only holds settings, which
 * `draw` looks up on the same object.
 */
#include "engine/widgets/text.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

#include <algorithm>

namespace korvanth {
namespace {

/// `TextAlignment` lists a square of three by three, row after row.
constexpr int alignmentsInRow = 3;

} // namespace

void Text::describe(Schema& schema) {
    Graphic::describe(schema);
    KORVANTH_SETTINGS(schema, text, fontSize, alignment, bold, wrap, richText, lineSpacing, bestFit, minFontSize);
}

void Text::draw(Painter& painter, const Affine& toScreen, Color shown) {
    if (text.empty())
        return;
    TextPaint paint{shown};
    if (const Outline* outline = object().component<Outline>(); outline && outline->enabled()) {
        paint.outlineColor = outline->color;
        paint.outlineWidth = outline->width;
    }
    painter.drawText(layout(), rect().localBounds(), toScreen, paint);
}

const TextLayout& Text::layout() const {
    const Request wanted = request();
    // `laidOutFor_` is empty before the first call, so even an empty text with default settings is
    // laid out once.
    if (laidOutFor_ == wanted && laidOutText_ == text)
        return layout_;
    fittedStyle_ = wanted.style;
    layout_ = TextLayout(text, fittedStyle_);
    const auto overflows = [&] { return layout_.size().x > wanted.room.x || layout_.size().y > wanted.room.y; };
    // Lays the text out again for every unit it shrinks: from 24 down to 10 that is up to 14 more
    // layouts. At the minimum it stops, even if the text still overflows.
    while (bestFit && fittedStyle_.fontSize > static_cast<float>(std::max(minFontSize, 1)) && overflows()) {
        --fittedStyle_.fontSize;
        layout_ = TextLayout(text, fittedStyle_);
    }
    // Keeps the size that was asked for, not the fitted one; otherwise a shrunken text would never
    // match its next request.
    laidOutFor_ = wanted;
    laidOutText_ = text;
    return layout_;
}

const TextStyle& Text::fittedStyle() const {
    // Called for its effect: it brings `fittedStyle_` up to date.
    layout();
    return fittedStyle_;
}

Text::Request Text::request() const {
    const Vec2 size = rect().size();
    // The remainder picks the column and the quotient the row: `BottomLeft` is 6, so column 0 and
    // row 2. Reordering `TextAlignment` would break this.
    const int place = static_cast<int>(alignment);
    const TextStyle style{.fontSize = static_cast<float>(std::max(fontSize, 1)),
                          .bold = bold,
                          .lineSpacing = lineSpacing,
                          .horizontal = static_cast<HorizontalAlignment>(place % alignmentsInRow),
                          .vertical = static_cast<VerticalAlignment>(place / alignmentsInRow),
                          .wrapWidth = wrap ? std::max(size.x, 0.f) : 0,
                          .richText = richText};
    // Without `bestFit` the room stays zero, so if `wrap` is off as well, resizing the rectangle
    // causes no new layout.
    return {style, bestFit ? size : Vec2{}, minFontSize};
}

void Outline::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, color, width);
}

} // namespace korvanth
