#include "engine/render/ground_cache.h"

#include "engine/render/backend/brush.h"
#include "engine/render/effects/light_map.h"
#include "engine/render/tilemap.h"
#include "engine/scene/failure.h"
#include "engine/scene/object.h"

#include <cmath>

namespace korvanth {
namespace {

/// Whether the view only scales evenly and shifts, so that a page at the screen's scale covers its pixels one to one.
bool isUpright(const Affine& worldToScreen) {
    return worldToScreen.xAxis.y == 0 && worldToScreen.yAxis.x == 0 && worldToScreen.xAxis.x > 0 &&
           worldToScreen.xAxis.x == worldToScreen.yAxis.y;
}

Vec2 wholePixels(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

int pageOf(float pixel) {
    return int(std::floor(pixel / GroundCache::pageSide));
}

} // namespace

GroundCache::GroundCache(Device& device, int pagesEachFrame) : device_(device), pagesEachFrame_(pagesEachFrame) {}

GroundCache::~GroundCache() = default;

std::size_t GroundCache::prepare(std::span<Drawable* const> backToFront, Painter& painter, const View& view) {
    ++frame_;
    std::erase_if(pages_, [this](const auto& item) { return frame_ - item.second.lastShown > framesKept; });

    const float scale = view.worldToScreen.xAxis.x;
    std::vector<Look> looks = isUpright(view.worldToScreen) ? looksOf(backToFront, view) : std::vector<Look>();
    if (looks != looks_ || scale != scale_) {
        // A map or a zoom that changes in every frame would have its pages drawn in every frame as well as shown.
        pages_.clear();
        looks_ = std::move(looks);
        scale_ = scale;
        return 0;
    }
    if (looks_.empty())
        return 0;

    // A new scene shows a dozen pages at once: made in one frame, they would hold it up, so they come a few a frame
    // while the tiles are drawn straight.
    const auto [first, beyond] = pagesInView(view);
    bool ready = true;
    int made = 0;
    for (int y = first.y; y < beyond.y; ++y)
        for (int x = first.x; x < beyond.x; ++x)
            if (!pages_.contains({x, y}))
                ready = made++ < pagesEachFrame_ && drawPage({x, y}, painter, view) && ready;
    return ready ? looks_.size() : 0;
}

void GroundCache::draw(const View& view) {
    const auto [first, beyond] = pagesInView(view);
    const Vec2 shift = wholePixels(view.worldToScreen.origin);
    constexpr Vec2 side{float(pageSide), float(pageSide)};
    for (int y = first.y; y < beyond.y; ++y)
        for (int x = first.x; x < beyond.x; ++x) {
            Page& page = pages_.at({x, y});
            page.lastShown = frame_;
            const Vec2 corner = toVec2({x, y}) * float(pageSide) + shift;
            Brush(device_, Picture{page.surface.get(), Brush::wholePicture}, Affine{})
                .rectangle({corner, corner + side}, Color::white);
        }
}

std::vector<GroundCache::Look> GroundCache::looksOf(std::span<Drawable* const> backToFront, const View& view) {
    std::vector<Look> looks;
    for (Drawable* drawable : backToFront) {
        Tilemap* map = drawable->as<Tilemap>();
        if (!map || map->material != Material::Normal)
            break;
        Affine placement = map->object().localToWorld();
        placement.origin += map->object().drawOffset();
        looks.push_back({map,
                         map->revision(),
                         {placement.xAxis.x, placement.xAxis.y, placement.yAxis.x, placement.yAxis.y,
                          placement.origin.x, placement.origin.y},
                         map->color,
                         view.lights ? view.lights->at({}) : Color::white});
    }
    return looks;
}

std::pair<Vec2i, Vec2i> GroundCache::pagesInView(const View& view) const {
    const Vec2 shift = wholePixels(view.worldToScreen.origin);
    const Vec2 screen = toVec2(device_.screenSize());
    return {{pageOf(-shift.x), pageOf(-shift.y)}, {pageOf(screen.x - shift.x) + 1, pageOf(screen.y - shift.y) + 1}};
}

/// The page's bottom left corner is drawn at the bottom left of the screen, whose height the device's y counts down
/// from, and its top at the top of the page's surface.
bool GroundCache::drawPage(Vec2i place, Painter& painter, const View& view) {
    Page page{device_.createSurface({pageSide, pageSide}), frame_};
    device_.setTarget(page.surface.get());
    device_.clear(Pixel{});
    const float height = float(device_.screenSize().y);
    View onPage = view;
    onPage.worldToScreen.origin = toVec2(place) * -float(pageSide) + Vec2{0, height - float(pageSide)};
    onPage.visible = onPage.worldToScreen.inverse().bounds({{0, height - float(pageSide)}, {float(pageSide), height}});

    // A stand-in for a tile that the background is still drawing would stay on the page.
    const long standIns = painter.standInsShown();
    for (const Look& look : looks_)
        guarded(*look.map, [&] { look.map->draw(painter, onPage); });
    if (painter.standInsShown() != standIns)
        return false;
    pages_[place] = std::move(page);
    return true;
}

} // namespace korvanth
