// The size of the picture in pixels. Screen points count from its bottom left corner.
#pragma once

#include "engine/math/vector.h"

namespace korvanth {

class Screen {
public:
    static Vec2i size() { return size_; }
    static int width() { return size_.x; }
    static int height() { return size_.y; }
    /// The top right corner.
    static Vec2 extent() { return {static_cast<float>(size_.x), static_cast<float>(size_.y)}; }

    static void resize(Vec2i size) { size_ = size; }

private:
    static inline Vec2i size_{1280, 720};
};

} // namespace korvanth
