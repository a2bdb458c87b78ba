/*
 * Places items by index: the first one's size and pivot give the cell and the start, centring
 * shifts that start, and every slot lies whole pitches away from it.
 */
#include "ui/widgets/layout_util.h"

#include "engine/system/log.h"
#include "engine/widgets/rect.h"

namespace korvanth {

void LayoutUtil::gridLayout(const std::vector<Object*>& items, int rows, int cols, float padding, bool xCentering,
                            bool yCentering) {
    if (items.empty() || !items.front())
        return;
    const Rect& first = Rect::of(*items.front());
    const Vec2 cell = first.size();
    const Vec2 count = toVec2(Vec2i{cols, rows});
    Vec2 start{cell.x * first.pivot().x, -cell.y * first.pivot().y};
    Log::info("gridLayout xStart: {0}", start.x);
    // Three columns 100 wide with padding 10 span 320, so with a pivot of 0.5 the start moves from
    // 50 to -110 and the columns land at -110, 0 and 110.
    if (xCentering)
        start.x -= (cell.x * count.x + padding * (count.x - 1)) / 2;
    if (yCentering)
        start.y += cell.y * count.y / 2;

    const Vec2 pitch{cell.x + padding, -(cell.y + padding)};
    for (int i = 0; i < rows * cols && i < std::ssize(items); ++i)
        if (Object* item = items[static_cast<std::size_t>(i)])
            Rect::of(*item).setAnchoredPosition(start + pitch * toVec2(Vec2i{i % cols, i / cols}));
}

} // namespace korvanth
