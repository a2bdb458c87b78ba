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

class PostEffects {
public:
    explicit PostEffects(Device& device) : device_(device) {}

    /// Clears the picture. The world is drawn between this call and `finish`.
    void begin(const Grading& grading, Color background);
    /// Multiplies what has been drawn so far.
    void applyLight(const ColorGrid& light);
    void finish();

private:
    bool changesPicture() const;
    ColorGrid bloom();
    Bitmap shrunkenScene(Vec2i size);
    void copySceneShaded();
    void cover(std::unique_ptr<Surface>& surface, const Bitmap& bitmap, Mix mix);

    Device& device_;
    Grading grading_;
    std::unique_ptr<Surface> scene_;
    std::vector<std::unique_ptr<Surface>> halvings_;
    std::unique_ptr<Surface> light_;
    std::unique_ptr<Surface> glow_;
};

} // namespace korvanth
