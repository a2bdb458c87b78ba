// The passes over the whole picture of the world: light, bloom, tint and vignette. A pass that would change nothing
// is left out, since each costs a machine without a graphics card a good part of its frame.
#pragma once

#include "engine/render/backend/device.h"
#include "engine/render/effects/color_grid.h"
#include "engine/render/volume.h"

namespace korvanth {

/// What the running volumes come to.
struct Grading {
    Bloom bloom;
    Color tint;
    Vignette vignette;

    static Grading ofWorld();
};

/// A picture in memory must come out of the same run the same to the byte. A window may instead take shortcuts that a
/// player cannot see, since without a graphics card every pass over the screen costs a good part of a frame.
enum class Shortcuts { None, Unseen };

class PostEffects {
public:
    explicit PostEffects(Device& device, Shortcuts shortcuts = Shortcuts::None)
        : device_(device), shortcuts_(shortcuts) {}

    /// Clears the picture. The world is drawn between this call and `finish`.
    void begin(const Grading& grading, Color background);
    /// Multiplies what has been drawn so far.
    void applyLight(const ColorGrid& light);
    void finish();

private:
    bool changesPicture() const;
    ColorGrid bloom();
    Bitmap shrunkenScene(Vec2i size);
    Surface& halveScene(Vec2i size);
    void copySceneShaded();
    void copySceneIntoVignette();
    void coverWhereLit(const Bitmap& glow);
    void cover(std::unique_ptr<Surface>& surface, const Bitmap& bitmap, Mix mix);

    Device& device_;
    const Shortcuts shortcuts_;
    Grading grading_;
    std::unique_ptr<Surface> scene_;
    std::vector<std::unique_ptr<Surface>> halvings_;
    /// The smallest of them that the last frame drew, if any.
    std::optional<std::size_t> smallestHalving_;
    std::unique_ptr<Surface> light_;
    std::unique_ptr<Surface> glow_;
};

} // namespace korvanth
