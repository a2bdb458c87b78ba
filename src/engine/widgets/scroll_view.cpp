#include "engine/widgets/scroll_view.h"

#include "engine/scene/schema.h"

#include <algorithm>

namespace korvanth {
namespace {

/// In the space of the scroll view.
Bounds placeOf(const Rect& content) {
    const Vec2 origin = content.object().localPosition();
    return {origin + content.localBounds().min, origin + content.localBounds().max};
}

} // namespace

void ScrollView::describe(Schema& schema) {
    Mask::describe(schema);
    KORVANTH_SETTINGS(schema, content, thumb, wheelStep);
    KORVANTH_OPERATIONS(schema, &ScrollView::scrollToTop);
}

// The content may have grown or shrunk.
void ScrollView::lateUpdate() {
    scrollBy({});
    if (!thumb || !content)
        return;
    const Bounds view = rect().localBounds();
    const Bounds all = placeOf(*content);
    const bool scrolls = all.size().y > view.size().y;
    thumb->object().setActive(scrolls);
    if (scrolls)
        thumb->setAnchors({0, (view.min.y - all.min.y) / all.size().y}, {1, (view.max.y - all.min.y) / all.size().y});
}

void ScrollView::onDrag(const PointerEvent& event) {
    scrollBy(rect().localToScreen().inverse().direction(event.delta));
}

void ScrollView::onWheel(const PointerEvent& event) {
    const float step = event.notches * wheelStep;
    scrollBy(content && content->size().y > rect().size().y ? Vec2{0, -step} : Vec2{step, 0});
}

void ScrollView::scrollBy(Vec2 step) {
    if (!content)
        return;
    const Bounds view = rect().localBounds();
    const Bounds all = placeOf(*content);
    // The steps that would bring the lower left and the upper right edges together. Content that is too short to scroll
    // hangs from the top; content that is too narrow stays where it is.
    const Vec2 toMin = view.min - all.min;
    const Vec2 toMax = view.max - all.max;
    step.x = toMax.x < toMin.x ? std::clamp(step.x, toMax.x, toMin.x) : 0;
    step.y = toMax.y < toMin.y ? std::clamp(step.y, toMax.y, toMin.y) : toMax.y;
    if (step != Vec2{})
        content->setAnchoredPosition(content->anchoredPosition() + step);
}

void ScrollView::scrollToTop() {
    if (content)
        scrollBy({0, -content->size().y});
}

} // namespace korvanth
