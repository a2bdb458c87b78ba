// What stands behind a `Sprite`: its measures, and a way to get its pixels.
#pragma once

#include "engine/assets/bitmap.h"
#include "engine/assets/sprite.h"

#include <atomic>
#include <functional>

namespace korvanth {

class Artwork {
public:
    virtual ~Artwork() = default;

    /// Unlike an address it is never used again, so a cache may remember it after the artwork is gone.
    const int id = ++lastId_;
    std::string path;
    /// In world units.
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;

    /// A drawing is sharp at every scale; a grid of pixels has only its own.
    virtual bool scalable() const = 0;
    /// Changes whenever the pixels do.
    virtual int revision() const { return 0; }
    /// At scale 1 a world unit covers `pixelsPerUnit` pixels.
    virtual Bitmap rasterize(float scale) const = 0;
    /// The same as a job that may run on another thread and outlive the artwork; empty where the pixels can only be
    /// had on this one.
    virtual std::function<Bitmap()> rasterizeLater(float /*scale*/) const { return {}; }

private:
    static inline std::atomic<int> lastId_ = 0;
};

} // namespace korvanth
