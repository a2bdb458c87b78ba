#include "engine/render/effects/post_effects.h"

#include "engine/render/effects/light_map.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace korvanth {
namespace {

/// A glow is a tight halo and a wide, faint one. Radii are cells of the grid.
constexpr int haloRadius = 1;
constexpr int hazeRadius = 5;
constexpr float haloStrength = 0.4f;
constexpr float hazeStrength = 0.5f;
/// A wide bright area, such as sunlit ground, glows this much less than a spark; else it would fog all that is on it.
constexpr float glareDamping = 9;
/// The glow approaches this and never whites the picture out.
constexpr float strongestGlow = 0.9f;

/// The vignette begins this far out, as a part of the way from the centre to a corner.
constexpr float vignetteStart = 0.35f;
/// The picture is shaded by the colours at the corners of so many pieces in each direction.
constexpr int shadingPieces = 16;

/// How much of the vignette's colour covers a point that runs from 0 to 1 across the screen.
float vignetteCover(const Vignette& vignette, Vec2 point) {
    constexpr Vec2 center{0.5f, 0.5f};
    const float out = (distance(point, center) / center.length() - vignetteStart) / (1 - vignetteStart);
    return clamp01(vignette.intensity * vignette.color.a) * smoothStep(out);
}

float brightnessOf(Color color) {
    return std::max({color.r, color.g, color.b});
}

bool addsColor(const Vignette& vignette) {
    return vignette.intensity > 0 && vignette.color.withAlpha(1) != Color::black;
}

void addVignetteColor(ColorGrid& glow, const Vignette& vignette) {
    const Vec2 cellSize{1 / float(glow.size.x), 1 / float(glow.size.y)};
    for (int y = 0; y < glow.size.y; ++y)
        for (int x = 0; x < glow.size.x; ++x) {
            const Vec2 center = (toVec2({x, y}) + Vec2{0.5f, 0.5f}) * cellSize;
            glow.at(x, y) = glow.at(x, y) + vignette.color * vignetteCover(vignette, center);
        }
}

/// What lies above the threshold, in its own hue, on a grid of half the picture's size.
ColorGrid brightParts(const Bitmap& picture, float threshold) {
    constexpr float sharePerPixel = 0.25f;
    const float start = clamp01(threshold) * 254;
    ColorGrid grid({picture.size.x / 2, picture.size.y / 2}, Color::clear);
    for (int y = 0; y < picture.size.y; ++y) {
        const Pixel* row = &picture.at(0, y);
        for (int x = 0; x < picture.size.x; ++x)
            if (const float brightness = std::max(row[x].r, std::max(row[x].g, row[x].b)); brightness > start) {
                Color& cell = grid.at(x / 2, y / 2);
                cell = cell + row[x].color() * (sharePerPixel * (brightness - start) / (255 - start));
            }
    }
    return grid;
}

/// Leaves no piece out.
constexpr auto everyPiece = [](Vec2i) { return false; };

/// Lays a picture over the whole screen in pieces, whose corners take the colour that `colorAt` gives for their point
/// from 0 to 1 across it. The pieces that `leaveOut` names are not drawn.
void drawInPieces(Device& device, const Surface& picture, Mix mix, const auto& colorAt, const auto& leaveOut) {
    const Vec2 targetSize = toVec2(device.screenSize());
    const auto corner = [&](int x, int y) {
        const Vec2 point = toVec2({x, y}) / shadingPieces;
        return Vertex{point * targetSize, colorAt(point), point};
    };
    for (int y = 0; y < shadingPieces; ++y)
        for (int x = 0; x < shadingPieces; ++x)
            if (!leaveOut(Vec2i{x, y}))
                device.drawQuad(picture, mix, {corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
}

/// Whether a piece of a picture stretched over the screen in `shadingPieces` is black, with the pixels beside it that
/// smooth sampling takes in.
bool isBlackAround(const Bitmap& picture, Vec2i piece) {
    const auto range = [](int piece, int length) {
        return std::pair{std::max(0, piece * length / shadingPieces - 1),
                         std::min(length, ((piece + 1) * length + shadingPieces - 1) / shadingPieces + 1)};
    };
    const auto [left, right] = range(piece.x, picture.size.x);
    const auto [top, bottom] = range(piece.y, picture.size.y);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (const Pixel& pixel = picture.at(x, y); pixel.r != 0 || pixel.g != 0 || pixel.b != 0)
                return false;
    return true;
}

void blendIn(Grading& grading, const VolumeProfile& profile, float weight) {
    // The threshold and the vignette's colour mean nothing while their effect is off, so they then jump.
    if (const auto& bloom = profile->bloom) {
        const float share = grading.bloom.intensity > 0 ? weight : 1;
        grading.bloom = {mix(grading.bloom.intensity, bloom->intensity, weight),
                         mix(grading.bloom.threshold, bloom->threshold, share)};
    }
    if (const auto& vignette = profile->vignette) {
        const float share = grading.vignette.intensity > 0 ? weight : 1;
        grading.vignette = {mix(grading.vignette.intensity, vignette->intensity, weight),
                            mix(grading.vignette.color, vignette->color, share)};
    }
    if (profile->tint)
        grading.tint = mix(grading.tint, profile->tint->withAlpha(1), weight * profile->tint->a);
}

} // namespace

Grading Grading::ofWorld() {
    std::vector<Volume*> volumes = Object::findAll<Volume>();
    std::stable_sort(volumes.begin(), volumes.end(),
                     [](const Volume* a, const Volume* b) { return a->priority < b->priority; });
    Grading grading;
    for (const Volume* volume : volumes)
        if (volume->isRunning() && volume->profile && volume->weight > 0)
            blendIn(grading, volume->profile, clamp01(volume->weight));
    return grading;
}

void PostEffects::begin(const Grading& grading, Color background) {
    grading_ = grading;
    device_.setTarget(changesPicture() ? &device_.provide(scene_, device_.screenSize()) : nullptr);
    device_.clear(Pixel::of(background.withAlpha(1)));
}

void PostEffects::applyLight(const ColorGrid& light) {
    cover(light_, light.toBitmap(1 / LightMap::brightest), Mix::Light);
}

void PostEffects::finish() {
    const bool blooms = changesPicture() && grading_.bloom.intensity > 0;
    // A halving from before the glow was last off may show another scene altogether.
    if (!blooms)
        smallestHalving_.reset();
    if (!changesPicture())
        return;
    if (shortcuts_ == Shortcuts::Unseen) {
        // The vignette's colour goes on with the copy, so that the glow of bright things needs a pass only where it is.
        const std::optional<ColorGrid> glow = blooms ? std::optional(bloom()) : std::nullopt;
        device_.setTarget(nullptr);
        if (addsColor(grading_.vignette))
            copySceneIntoVignette();
        else
            copySceneShaded();
        if (glow)
            coverWhereLit(glow->toBitmap());
        return;
    }
    // Whatever adds light goes on in one pass, and whatever takes it away in the copy before that.
    ColorGrid glow = blooms ? bloom() : ColorGrid(ColorGrid::sizeFor(scene_->size), Color::clear);
    if (addsColor(grading_.vignette))
        addVignetteColor(glow, grading_.vignette);

    device_.setTarget(nullptr);
    copySceneShaded();
    if (blooms || addsColor(grading_.vignette))
        cover(glow_, glow.toBitmap(), Mix::Screen);
}

bool PostEffects::changesPicture() const {
    return grading_.bloom.intensity > 0 || grading_.vignette.intensity > 0 || grading_.tint != Color::white;
}

ColorGrid PostEffects::bloom() {
    const Vec2i size = ColorGrid::sizeFor(scene_->size);
    ColorGrid halo = brightParts(shrunkenScene({2 * size.x, 2 * size.y}), grading_.bloom.threshold);
    halo.blur(haloRadius);
    ColorGrid haze = halo;
    haze.blur(hazeRadius);

    for (std::size_t i = 0; i < halo.cells.size(); ++i) {
        const float gain = grading_.bloom.intensity / (1 + glareDamping * brightnessOf(haze.cells[i]));
        const Color glow = (halo.cells[i] * haloStrength + haze.cells[i] * hazeStrength) * gain;
        halo.cells[i] = glow * grading_.tint * (1 / (1 + brightnessOf(glow) / strongestGlow));
    }
    return halo;
}

Bitmap PostEffects::shrunkenScene(Vec2i size) {
    // Reading this frame's halving would hold the main thread until the graphics driver has drawn the whole world.
    // The last frame's gives the same glow a frame later, which nobody sees.
    std::optional<Bitmap> earlier;
    if (shortcuts_ == Shortcuts::Unseen && smallestHalving_ && halvings_[*smallestHalving_]->size == size) {
        device_.setTarget(halvings_[*smallestHalving_].get());
        earlier = device_.readTarget();
    }
    Surface& smallest = halveScene(size);
    if (earlier)
        return *std::move(earlier);
    device_.setTarget(&smallest);
    return device_.readTarget();
}

/// Goes down by halves, since a larger step would skip pixels and make small bright things flicker.
Surface& PostEffects::halveScene(Vec2i size) {
    Surface* larger = scene_.get();
    smallestHalving_.reset();
    for (std::size_t step = 0; larger->size != size; ++step) {
        halvings_.resize(std::max(halvings_.size(), step + 1));
        Surface& smaller = device_.provide(
            halvings_[step], {std::max(larger->size.x / 2, size.x), std::max(larger->size.y / 2, size.y)});
        device_.setTarget(&smaller);
        device_.cover(smaller.size, *larger, Mix::Replace);
        larger = &smaller;
        smallestHalving_ = step;
    }
    return *larger;
}

void PostEffects::copySceneShaded() {
    drawInPieces(
        device_, *scene_, Mix::Replace,
        [this](Vec2 point) {
            return Pixel::of((grading_.tint * (1 - vignetteCover(grading_.vignette, point))).withAlpha(1));
        },
        everyPiece);
}

/// Over a screen of the vignette's colour, a copy whose alpha is the share of the picture that the vignette leaves
/// comes out as the exact pass does: the colour laid over the shaded picture so that it brightens without burning out.
void PostEffects::copySceneIntoVignette() {
    const Color color = grading_.vignette.color.withAlpha(1);
    device_.clear(Pixel::of(color));
    drawInPieces(
        device_, *scene_, Mix::Over,
        [this, color](Vec2 point) {
            const float cover = vignetteCover(grading_.vignette, point);
            const Color kept = grading_.tint * (1 - cover) * (Color::white - color * cover);
            return Pixel::of(kept.withAlpha(1 - cover));
        },
        everyPiece);
}

/// A black piece of the glow would change nothing, and bright things glow on a part of the screen.
void PostEffects::coverWhereLit(const Bitmap& glow) {
    device_.upload(device_.provide(glow_, glow.size), {}, glow);
    drawInPieces(
        device_, *glow_, Mix::Screen, [](Vec2) { return Pixel::of(Color::white); },
        [&glow](Vec2i piece) { return isBlackAround(glow, piece); });
}

void PostEffects::cover(std::unique_ptr<Surface>& surface, const Bitmap& bitmap, Mix mix) {
    device_.upload(device_.provide(surface, bitmap.size), {}, bitmap);
    device_.cover(device_.screenSize(), *surface, mix);
}

} // namespace korvanth
