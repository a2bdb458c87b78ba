// Keeps the tilemaps at the back of the world drawn on square pages at the screen's scale, so that a window draws its
// ground as a few pictures instead of layer over layer of tiles, each of which costs a machine without a graphics card
// a pass over much of the screen. A page is drawn when it first comes into view and kept while the maps, their places,
// their colours and the scale stay as they were.
//
// The pages lie on whole pixels of the screen, so the ground may stand up to half a pixel from where its tiles would
// be drawn, which nobody sees, and a picture in memory, which must come out the same to the byte, draws the tiles.
#pragma once

#include "engine/math/color.h"
#include "engine/math/geometry.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace korvanth {

class Device;
class Drawable;
class Painter;
class Surface;
class Tilemap;
struct View;

class GroundCache {
public:
    /// In pixels of the screen.
    static constexpr int pageSide = 512;
    /// A page that has not been in view for so many frames is let go.
    static constexpr long framesKept = 300;
    /// The most pages drawn in one frame. A page costs a machine without a graphics card a few milliseconds, most of
    /// them spent after the call that draws it, when the picture is made, so the time that a frame has taken tells
    /// too late.
    static constexpr int pagesPerFrame = 2;

    explicit GroundCache(Device& device, int pagesEachFrame = pagesPerFrame);
    ~GroundCache();

    /// Finds the normal tilemaps that lead `backToFront` and draws the pages of them that the view shows and that are
    /// missing. Returns how many of the drawables the pages stand for: none where the view turns or stretches, while
    /// any of the maps or the scale changes from one frame to the next, or while a picture of a tile is still being
    /// drawn, and the caller then draws them itself. It changes the device's target.
    std::size_t prepare(std::span<Drawable* const> backToFront, Painter& painter, const View& view);
    /// Lays the pages that `prepare` has readied over the frame's target, where the view shows them.
    void draw(const View& view);

    /// The pages held, for tests.
    std::size_t pageCount() const { return pages_.size(); }

private:
    /// What a map's pages depend on.
    struct Look {
        Tilemap* map = nullptr;
        int revision = 0;
        float placement[6]{};
        Color color;
        Color light;

        bool operator==(const Look&) const = default;
    };

    struct Page {
        std::unique_ptr<Surface> surface;
        long lastShown = 0;
    };

    static std::vector<Look> looksOf(std::span<Drawable* const> backToFront, const View& view);
    /// The pages in view: the first one inside and the first one beyond, in pages from the world's origin.
    std::pair<Vec2i, Vec2i> pagesInView(const View& view) const;
    bool drawPage(Vec2i place, Painter& painter, const View& view);

    Device& device_;
    int pagesEachFrame_;
    std::vector<Look> looks_;
    float scale_ = 0;
    std::map<Vec2i, Page> pages_;
    long frame_ = 0;
};

} // namespace korvanth
