// An image that catches the pointer only inside the outline of the `PolygonCollider` on its object, whose points are in
// the image's own units.
#pragma once

#include "engine/widgets/image.h"

namespace korvanth {

class ImagePlus : public Image {
public:
    /// By the even-odd rule.
    static bool ContainsPoint(const std::vector<Vec2>& points, Vec2 p);

    bool IsRaycastLocationValid(Vec2 screenPoint) const;
    bool containsScreenPoint(Vec2 screenPoint) const override { return IsRaycastLocationValid(screenPoint); }
};

} // namespace korvanth
