#include "engine/render/backend/picture_cache.h"

#include "engine/assets/artwork.h"
#include "engine/assets/font.h"
#include "engine/system/log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace korvanth {
namespace {

constexpr int pageSide = 2048;
/// Where pictures are drawn in the background, as in a window, pages are smaller and more: a software graphics driver
/// takes about 15 ms to make a large one and as long again to touch it first, which would stall a frame of play.
constexpr int smallPageSide = 1024;
/// Pages hold so many pixels in all, whatever their size.
constexpr long allPagePixels = 4L * pageSide * pageSide;
constexpr int largestShared = 320;
constexpr int shelfHeightStep = 16;

/// Pictures with a surface of their own are dropped when they have been idle for long, or at once above the budget.
constexpr long maxIdleFrames = 1800;
constexpr long ownPixelBudget = 24'000'000;

/// Sprites are rasterised at scales that double every so many steps.
constexpr float stepsPerDoubling = 4;
/// A picture this many steps too large still looks right, which spares a shrinking sprite most of its rasterising.
constexpr int spareSteps = 2;
constexpr float shortestSide = 4;
constexpr float longestSide = 2560;
constexpr float growthStepsPerPixel = 4;
/// A frame that lacks more of the screen than this is not worth showing: the one before it stays up a little longer.
constexpr float lackingShare = 0.25f;

/// What stands for a picture that is not ready.
const Picture nothing;

float scaleOf(int sizeStep) {
    return std::exp2(float(sizeStep) / stepsPerDoubling);
}

void makeSilhouette(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels)
        pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
}

int sizeStepOf(const Artwork& artwork, float scale) {
    if (!artwork.scalable())
        return 0;
    const float side = std::max(artwork.size.x, artwork.size.y) * pixelsPerUnit;
    const float held = std::min(std::max(shortestSide / side, scale), longestSide / side);
    constexpr float tolerance = 0.05f;
    return int(std::ceil(std::log2(held) * stepsPerDoubling - tolerance));
}

/// Repeats the outermost pixels once, so that smooth sampling at the edge reads nothing of a neighbour on the page.
Bitmap withRim(const Bitmap& bitmap) {
    Bitmap result({bitmap.size.x + 2, bitmap.size.y + 2});
    for (int y = 0; y < result.size.y; ++y)
        for (int x = 0; x < result.size.x; ++x)
            result.at(x, y) =
                bitmap.at(std::clamp(x - 1, 0, bitmap.size.x - 1), std::clamp(y - 1, 0, bitmap.size.y - 1));
    return result;
}

} // namespace

PictureCache::PictureCache(Device& device, Rasteriser* background)
    : device_(device), background_(background), pageSide_(background ? smallPageSide : pageSide) {}

const Picture& PictureCache::sprite(const Artwork& artwork, float scale, Kind kind) {
    takeFinishedFirst();
    const Key key{kind, artwork.id, sizeStepOf(artwork, scale)};
    const auto known = entries_.lower_bound(key);
    if (known != entries_.end() && known->first <= Key{kind, artwork.id, key.sizeStep + spareSteps} &&
        known->second.revision == artwork.revision())
        return shown(known->second);

    if (background_ && artwork.revision() == 0)
        if (const Picture* standIn = inTheBackground(key, artwork, scale))
            return *standIn;

    Bitmap bitmap = artwork.rasterize(scaleOf(key.sizeStep));
    if (kind == Kind::Silhouette)
        makeSilhouette(bitmap);
    // A texture that is painted again and again would use up the pages.
    Entry& entry = store(key, bitmap, known == entries_.end() || known->first != key);
    entry.revision = artwork.revision();
    return shown(entry);
}

const Picture& PictureCache::glyph(char32_t code, int pixelSize, float growth) {
    takeFinishedFirst();
    const Key key{Kind::Glyph, int(code), pixelSize, roundToInt(growth * growthStepsPerPixel)};
    if (const auto known = entries_.find(key); known != entries_.end())
        return shown(known->second);

    const float grown = float(key.growthStep) / growthStepsPerPixel;
    if (background_) {
        // A letter that first shows in a line of new text comes a frame or two after the others.
        if (!drawing_.contains(key))
            drawing_[key] = background_->submit([code, pixelSize, grown] {
                GlyphShape shape = Font::standard().shape(code, pixelSize, grown);
                return Drawing{std::move(shape.bitmap), shape.corner};
            });
        ++standInsShown_;
        lackingPixels_ += float(pixelSize * pixelSize);
        return nothing;
    }
    auto [bitmap, corner] = Font::standard().shape(code, pixelSize, grown);
    return shown(storeGlyph(key, {std::move(bitmap), corner}));
}

PictureCache::Entry& PictureCache::storeGlyph(const Key& key, const Drawing& drawing) {
    const auto& [bitmap, corner] = drawing;
    Entry& entry = bitmap.pixels.empty() ? entries_[key] : store(key, bitmap);
    entry.picture.extent = {toVec2({corner.x, corner.y - bitmap.size.y}), toVec2({corner.x + bitmap.size.x, corner.y})};
    return entry;
}

const Picture& PictureCache::white() {
    takeFinishedFirst();
    const Key key{Kind::White};
    if (const auto known = entries_.find(key); known != entries_.end())
        return shown(known->second);
    Bitmap bitmap({1, 1});
    bitmap.at(0, 0) = Pixel::of(Color::white);
    return shown(store(key, bitmap));
}

const Picture* PictureCache::inTheBackground(const Key& key, const Artwork& artwork, float scale) {
    if (!drawing_.contains(key)) {
        std::function<Bitmap()> job = artwork.rasterizeLater(scaleOf(key.sizeStep));
        if (!job)
            return nullptr;
        drawing_[key] = background_->submit([draw = std::move(job), silhouette = key.kind == Kind::Silhouette] {
            Bitmap bitmap = draw();
            if (silhouette)
                makeSilhouette(bitmap);
            return Drawing{std::move(bitmap), {}};
        });
    }

    // The nearest size already at hand will do for a frame or two.
    ++standInsShown_;
    const auto first = entries_.lower_bound(Key{key.kind, key.subject, std::numeric_limits<int>::min()});
    const auto last = entries_.upper_bound(Key{key.kind, key.subject, std::numeric_limits<int>::max()});
    const auto nearest = std::min_element(first, last, [&](const auto& a, const auto& b) {
        return std::abs(a.first.sizeStep - key.sizeStep) < std::abs(b.first.sizeStep - key.sizeStep);
    });
    if (nearest != last)
        return &shown(nearest->second);

    const Vec2 pixels = artwork.size * (pixelsPerUnit * scale);
    lackingPixels_ += pixels.x * pixels.y;
    return &nothing;
}

void PictureCache::takeFinished() {
    for (auto at = drawing_.begin(); at != drawing_.end();) {
        std::optional<Drawing> drawing;
        try {
            drawing = background_->take(at->second);
        } catch (const std::exception& failure) {
            // It stays without pixels rather than being tried again in every frame.
            Log::error("{}", failure.what());
            entries_[at->first];
            at = drawing_.erase(at);
            continue;
        }
        if (!drawing) {
            ++at;
            continue;
        }
        const Key& key = at->first;
        shown(key.kind == Kind::Glyph ? storeGlyph(key, *drawing)
                                      : store(key, drawing->bitmap, !entries_.contains(key)));
        at = drawing_.erase(at);
    }
}

void PictureCache::takeFinishedFirst() {
    if (std::exchange(finishedWaiting_, false))
        takeFinished();
}

void PictureCache::endFrame() {
    const Vec2i screen = device_.screenSize();
    lastFrameLacking_ = lackingPixels_ > lackingShare * float(screen.x) * float(screen.y);
    lackingPixels_ = 0;
    finishedWaiting_ = background_ != nullptr;

    // Pages have no gaps to reuse. When they are full they all go, and whatever is still shown comes back at once.
    if (long(pages_.size()) > allPagePixels / (long(pageSide_) * pageSide_)) {
        std::erase_if(entries_, [](const auto& item) { return !item.second.ownSurface; });
        shelves_.clear();
        pages_.clear();
    }

    long ownPixels = 0;
    for (const auto& [key, entry] : entries_)
        if (entry.ownSurface)
            ownPixels += entry.ownSurface->size.x * entry.ownSurface->size.y;
    const long oldestKept = ownPixels > ownPixelBudget ? frame_ : frame_ - maxIdleFrames;
    std::erase_if(entries_,
                  [&](const auto& item) { return item.second.ownSurface && item.second.lastShown < oldestKept; });
    ++frame_;
}

const Picture& PictureCache::shown(Entry& entry) const {
    entry.lastShown = frame_;
    return entry.picture;
}

PictureCache::Entry& PictureCache::store(const Key& key, const Bitmap& bitmap, bool mayShare) {
    Entry& entry = entries_[key];
    if (mayShare && std::max(bitmap.size.x, bitmap.size.y) <= largestShared) {
        entry.picture = shelve(bitmap);
    } else {
        Surface& surface = device_.provide(entry.ownSurface, bitmap.size);
        device_.upload(surface, {}, bitmap);
        entry.picture = {&surface, {{0, 0}, {1, 1}}};
    }
    return entry;
}

Picture PictureCache::shelve(const Bitmap& bitmap) {
    const Bitmap rimmed = withRim(bitmap);
    const int height = (rimmed.size.y + shelfHeightStep - 1) / shelfHeightStep * shelfHeightStep;
    Shelf& shelf = shelves_[height];
    if (!shelf.page || shelf.next.x + rimmed.size.x > pageSide_)
        shelf = newShelf(height);

    device_.upload(*shelf.page, shelf.next, rimmed);
    const Vec2 corner = toVec2(shelf.next) + Vec2{1, 1};
    shelf.next.x += rimmed.size.x;
    return {shelf.page, {corner / float(pageSide_), (corner + toVec2(bitmap.size)) / float(pageSide_)}};
}

PictureCache::Shelf PictureCache::newShelf(int height) {
    if (pages_.empty() || lastPageFill_ + height > pageSide_) {
        pages_.push_back(device_.createSurface({pageSide_, pageSide_}));
        lastPageFill_ = 0;
    }
    const Shelf shelf{pages_.back().get(), {0, lastPageFill_}};
    lastPageFill_ += height;
    return shelf;
}

} // namespace korvanth
