// Keeps sprites and glyphs on the device, each at about the size at which it is shown. Small pictures share a few
// large pages, so that a crowd of different sprites is still drawn in one batch.
#pragma once

#include "engine/render/backend/device.h"

#include "engine/render/backend/rasteriser.h"

#include <map>
#include <vector>

namespace korvanth {

class Artwork;

struct Picture {
    /// Null for a glyph without ink.
    const Surface* surface = nullptr;
    /// Where on the surface it lies, from 0 to 1 with y down.
    Bounds source;
    /// For a glyph, what it covers around the start of its baseline, in pixels with y up.
    Bounds extent;
};

class PictureCache {
public:
    enum class Kind { Sprite, Silhouette, Glyph, White };

    /// With a rasteriser, a sprite or a letter seen for the first time is drawn in the background: until it is ready a
    /// nearby size of the sprite stands in for it, or else nothing.
    explicit PictureCache(Device& device, Rasteriser* background = nullptr);

    // Each result lasts until `endFrame`.

    /// `scale` is the number of screen pixels to one of the artwork's own.
    const Picture& sprite(const Artwork& artwork, float scale, Kind kind = Kind::Sprite);
    /// `growth` is in pixels.
    const Picture& glyph(char32_t code, int pixelSize, float growth);
    const Picture& white();

    /// Keeps the cache within its bounds. What the background has finished is taken in before the next frame's first
    /// picture.
    void endFrame();
    /// Whether the last frame lacked pictures over much of the screen, as a new scene's first frames do.
    bool lastFrameLacking() const { return lastFrameLacking_; }
    /// Counts the pictures asked for that the background was still drawing, so that a caller can tell whether what it
    /// drew has all its pictures.
    long standInsShown() const { return standInsShown_; }

private:
    struct Key {
        Kind kind;
        int subject = 0;
        int sizeStep = 0;
        int growthStep = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Picture picture;
        /// Null for a picture on a page.
        std::unique_ptr<Surface> ownSurface;
        int revision = 0;
        long lastShown = 0;
    };

    /// A row of a page, for pictures of about one height.
    struct Shelf {
        Surface* page = nullptr;
        Vec2i next;
    };

    const Picture& shown(Entry& entry) const;
    /// What stands in for a sprite that the background draws; null where it must be drawn now.
    const Picture* inTheBackground(const Key& key, const Artwork& artwork, float scale);
    void takeFinished();
    void takeFinishedFirst();
    Entry& store(const Key& key, const Bitmap& bitmap, bool mayShare = true);
    Entry& storeGlyph(const Key& key, const Drawing& drawing);
    Picture shelve(const Bitmap& bitmap);
    Shelf newShelf(int height);

    Device& device_;
    Rasteriser* background_;
    const int pageSide_;
    std::map<Key, Entry> entries_;
    std::map<Key, Rasteriser::Ticket> drawing_;
    /// Screen pixels of the pictures that could not be shown yet, in this frame.
    float lackingPixels_ = 0;
    bool lastFrameLacking_ = false;
    long standInsShown_ = 0;
    /// A picture sent to a graphics driver while a frame that draws from its page is still being drawn costs the main
    /// thread a wait for that frame, once for every picture. Before the next frame draws anything, none is.
    bool finishedWaiting_ = false;
    std::vector<std::unique_ptr<Surface>> pages_;
    std::map<int, Shelf> shelves_;
    int lastPageFill_ = 0;
    long frame_ = 0;
};

} // namespace korvanth
