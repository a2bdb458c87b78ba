// SDL's own software renderer neither filters the pictures on triangles nor mixes premultiplied colours, so pictures
// taken with it would not look like the game. This one follows the same rules as a graphics card.
#include "engine/render/backend/device.h"

#include <algorithm>
#include <array>
#include <bit>

namespace korvanth {
namespace {

struct MemorySurface final : Surface {
    explicit MemorySurface(Vec2i size) : Surface(size), bitmap(size) {}

    Bitmap bitmap;
};

/// The four channels of a pixel, which the compiler works on side by side; 0 to 255 for a pixel's own.
using Channels = float __attribute__((vector_size(16)));
using WholeChannels = int __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(4)));

[[gnu::always_inline]] inline Channels channelsOf(Pixel pixel) {
    return __builtin_convertvector((WholeChannels{pixel.r, pixel.g, pixel.b, pixel.a}), Channels);
}

[[gnu::always_inline]] inline Pixel pixelOf(Channels channels) {
    const WholeChannels whole = __builtin_convertvector(channels > 255.f ? 255.f : channels + 0.5f, WholeChannels);
    return std::bit_cast<Pixel>(__builtin_convertvector(whole, Bytes));
}

/// Weighs the four pixels around a point that is given in pixels from the centre of the first.
Channels sample(const Bitmap& picture, float x, float y) {
    const int width = picture.size.x, height = picture.size.y;
    x = std::clamp(x, 0.f, float(width - 1));
    y = std::clamp(y, 0.f, float(height - 1));
    const int column = int(x), row = int(y);
    const Pixel* upper = picture.pixels.data() + row * width + column;
    const Pixel* lower = row + 1 < height ? upper + width : upper;
    const int right = column + 1 < width ? 1 : 0;
    const float across = x - float(column), down = y - float(row);
    return (channelsOf(upper[0]) * (1 - across) + channelsOf(upper[right]) * across) * (1 - down) +
           (channelsOf(lower[0]) * (1 - across) + channelsOf(lower[right]) * across) * down;
}

Channels mixed(Mix mix, Channels source, Channels target) {
    const Channels product = source * target / 255;
    switch (mix) {
    case Mix::Over:
        return source + target * (1 - source[3] / 255);
    case Mix::Multiply:
        return product + target * (1 - source[3] / 255);
    case Mix::Light:
        return product * 2;
    case Mix::Screen:
        return source + target - product;
    case Mix::Replace:
        break;
    }
    return source;
}

/// A value that changes evenly across a triangle.
struct Slope {
    Channels atFirst, perX, perY;

    /// `toEdges` turns an offset from the first corner into parts of the edges to the second and third.
    Slope(const Affine& toEdges, Channels a, Channels b, Channels c)
        : atFirst(a), perX((b - a) * toEdges.xAxis.x + (c - a) * toEdges.xAxis.y),
          perY((b - a) * toEdges.yAxis.x + (c - a) * toEdges.yAxis.y) {}

    Channels at(Vec2 offset) const { return atFirst + perX * offset.x + perY * offset.y; }
};

float edgeX(Vec2 top, Vec2 bottom, float y) {
    return top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
}

/// The first pixel whose centre is not before the edge. Shapes that share an edge so share no pixel and leave no gap.
int firstPixel(float edge, float low, float high) {
    return int(std::ceil(std::clamp(edge, low, high) - 0.5f));
}

class SoftwareDevice final : public Device {
public:
    explicit SoftwareDevice(Vec2i size) { resizeScreen(size); }

    Vec2i screenSize() const override { return screen_.size; }
    void resizeScreen(Vec2i size) override {
        screen_ = Bitmap(size);
        setTarget(nullptr);
    }
    void present() override {}

    std::unique_ptr<Surface> createSurface(Vec2i size) override { return std::make_unique<MemorySurface>(size); }
    void upload(Surface& surface, Vec2i corner, const Bitmap& bitmap) override {
        Bitmap& target = static_cast<MemorySurface&>(surface).bitmap;
        for (int y = 0; y < bitmap.size.y; ++y)
            std::copy_n(&bitmap.at(0, y), bitmap.size.x, &target.at(corner.x, corner.y + y));
    }

    void setTarget(Surface* target) override {
        target_ = target ? &static_cast<MemorySurface*>(target)->bitmap : &screen_;
        setClip(std::nullopt);
    }
    void setClip(const std::optional<Bounds>& area) override {
        const Bounds whole{{}, toVec2(target_->size)};
        clip_ = area ? whole.within(*area) : whole;
    }
    void clear(Pixel color) override { std::fill(target_->pixels.begin(), target_->pixels.end(), color); }
    Bitmap readTarget() override { return *target_; }

    void drawTriangle(const Surface& surface, Mix mix, const Vertex& a, const Vertex& b, const Vertex& c) override {
        const Affine edges{b.position - a.position, c.position - a.position, {}};
        if (!std::isnormal(edges.determinant()))
            return;
        const Bitmap& picture = static_cast<const MemorySurface&>(surface).bitmap;
        const auto sourceOf = [size = toVec2(picture.size)](const Vertex& vertex) {
            return Channels{vertex.source.x * size.x, vertex.source.y * size.y} - 0.5f;
        };
        const auto tintOf = [](const Vertex& vertex) { return channelsOf(vertex.color) / 255; };
        const Affine toEdges = edges.inverse();
        const Slope sources(toEdges, sourceOf(a), sourceOf(b), sourceOf(c));
        const Slope tints(toEdges, tintOf(a), tintOf(b), tintOf(c));

        forEachRow({a.position, b.position, c.position}, [&](int y, int firstX, int endX) {
            const Vec2 offset = Vec2{float(firstX) + 0.5f, float(y) + 0.5f} - a.position;
            Channels source = sources.at(offset), tint = tints.at(offset);
            Pixel* row = &target_->at(0, y);
            for (int x = firstX; x < endX; ++x, source += sources.perX, tint += tints.perX)
                row[x] = pixelOf(mixed(mix, sample(picture, source[0], source[1]) * tint, channelsOf(row[x])));
        });
    }

private:
    template <class Visit>
    void forEachRow(std::array<Vec2, 3> corners, Visit visit) const {
        std::sort(corners.begin(), corners.end(), [](Vec2 p, Vec2 q) { return p.y < q.y; });
        const auto [top, middle, bottom] = corners;
        const int endY = firstPixel(bottom.y, clip_.min.y, clip_.max.y);
        for (int y = firstPixel(top.y, clip_.min.y, clip_.max.y); y < endY; ++y) {
            const float centre = float(y) + 0.5f;
            const float one = edgeX(top, bottom, centre);
            const float other = centre < middle.y ? edgeX(top, middle, centre) : edgeX(middle, bottom, centre);
            visit(y, firstPixel(std::min(one, other), clip_.min.x, clip_.max.x),
                  firstPixel(std::max(one, other), clip_.min.x, clip_.max.x));
        }
    }

    Bitmap screen_;
    Bitmap* target_ = nullptr;
    Bounds clip_;
};

} // namespace

std::unique_ptr<Device> makeSoftwareDevice(Vec2i size) {
    return std::make_unique<SoftwareDevice>(size);
}

} // namespace korvanth
