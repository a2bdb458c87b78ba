/*
 * Tests a screen point against the collider's polygon in the image's local coordinates, or by the
 * plain image test where there is no collider.
 */
#include "ui/widgets/image_plus.h"

#include "engine/physics/colliders.h"
#include "engine/scene/object.h"

namespace korvanth {

bool ImagePlus::ContainsPoint(const std::vector<Vec2>& points, Vec2 p) {
    bool inside = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        // Counting an end level with `p` as below makes a shared corner count once, and keeps
        // level edges from dividing by zero.
        if ((a.y <= p.y) != (b.y <= p.y) && p.x < mix(a.x, b.x, (p.y - a.y) / (b.y - a.y)))
            inside = !inside;
    }
    return inside;
}

bool ImagePlus::IsRaycastLocationValid(Vec2 screenPoint) const {
    const PolygonCollider* outline = object().component<PolygonCollider>();
    return outline ? ContainsPoint(outline->points(), rect().screenToLocal(screenPoint))
                   : Image::containsScreenPoint(screenPoint);
}

} // namespace korvanth
