// A picture with a size and a pivot: an SVG file below `sprites/`, or a texture that code paints.
// A `Sprite` is a cheap handle that may be empty; copies show the same picture.
#pragma once

#include "engine/math/geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvanth {

class Artwork;
class Node;
class Texture;

/// The width and height in an SVG file count this many to a world unit. In the interface they are canvas pixels.
inline constexpr float pixelsPerUnit = 100;

/// The rim of a nine-slice picture, which keeps its thickness when the picture stretches; in the picture's pixels.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
public:
    Sprite() = default;
    /// Shows whatever the texture last applied. The pivot runs from 0 to 1, with y up.
    explicit Sprite(const Texture& texture, Vec2 pivot = {0.5f, 0.5f}, float texelsPerUnit = pixelsPerUnit);

    /// "enemies/bat" is `sprites/enemies/bat.svg` of the edition, or else of the common content.
    /// An unknown path throws, with the nearest names.
    static Sprite load(std::string_view path);
    static Sprite read(const Node& node);
    /// Reads the sprite's file ahead, for a scene that is about to begin; an unknown path is left for `read` to report.
    static void prepare(const Node& node);
    /// Like `load`, but an unknown path gives an empty sprite.
    static Sprite find(std::string_view path);
    /// Every sprite in a folder below `sprites/` and in its subfolders, in the order of their paths.
    static std::vector<Sprite> loadFolder(std::string_view folder);

    explicit operator bool() const { return artwork_ != nullptr; }
    bool operator==(const Sprite& other) const { return artwork_ == other.artwork_; }

    /// What the sprite was loaded by; empty for an empty sprite and for a texture.
    const std::string& path() const;
    /// The last word of the path.
    std::string name() const;
    /// In world units; zero for an empty sprite.
    Vec2 size() const;
    Vec2 pixelSize() const { return size() * pixelsPerUnit; }
    /// From 0 to 1, with y up.
    Vec2 pivot() const;
    /// In world units, around the pivot.
    Bounds bounds() const;
    SpriteBorder border() const;

    /// Where the painter gets the pixels; null for an empty sprite.
    const Artwork* artwork() const { return artwork_.get(); }

private:
    explicit Sprite(std::shared_ptr<const Artwork> artwork) : artwork_(std::move(artwork)) {}

    std::shared_ptr<const Artwork> artwork_;
};

inline std::string toText(const Sprite& sprite) {
    return sprite.path();
}

} // namespace korvanth
