// Chinese or English text in the interface, with the tags that text_layout.h lists, and the outline around it.
#pragma once

#include "engine/render/text_layout.h"
#include "engine/widgets/graphic.h"

namespace korvanth {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 24;
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    /// Shrinks a text that would overflow its rectangle, from `fontSize` down to `minFontSize`.
    bool bestFit = false;
    int minFontSize = 10;

    Text() { raycastTarget = false; }

    void describe(Schema& schema) override;
    void draw(Painter& painter, const Affine& toScreen, Color shown) override;

    /// The text as it is shown now; worked out again only after a change.
    const TextLayout& layout() const;
    /// The style of that layout, with the size that `bestFit` chose.
    const TextStyle& fittedStyle() const;

private:
    struct Request {
        TextStyle style;
        /// Zero without `bestFit`.
        Vec2 room;
        int minFontSize = 0;

        bool operator==(const Request&) const = default;
    };

    Request request() const;

    mutable std::optional<Request> laidOutFor_;
    mutable std::string laidOutText_;
    mutable TextStyle fittedStyle_;
    mutable TextLayout layout_;
};

/// A rim around the `Text` on the same object.
class Outline : public Component {
public:
    Color color = Color::black;
    /// In canvas units.
    float width = 2;

    void describe(Schema& schema) override;
};

} // namespace korvanth
