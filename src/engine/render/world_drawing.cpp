#include "engine/render/world_drawing.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/drawable.h"
#include "engine/render/effects/light_map.h"
#include "engine/render/effects/post_effects.h"
#include "engine/render/ground_cache.h"
#include "engine/render/painter.h"
#include "engine/scene/failure.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace korvanth {
namespace {

struct Queued {
    SortingLayer layer;
    int order = 0;
    float nearness = 0;
    int id = 0;
    Drawable* drawable = nullptr;

    auto operator<=>(const Queued&) const = default;
};

std::vector<Queued> backToFront(const View& view) {
    std::vector<Queued> queue;
    for (Drawable* drawable : Object::findAll<Drawable>())
        if (drawable->isRunning() && drawable->isSeen(view))
            queue.push_back({drawable->sortingLayer, drawable->sortingOrder, -drawable->object().position().z,
                             drawable->id(), drawable});
    std::stable_sort(queue.begin(), queue.end());
    return queue;
}

std::vector<Drawable*> drawablesOf(std::span<const Queued> queue) {
    std::vector<Drawable*> drawables;
    drawables.reserve(queue.size());
    for (const Queued& next : queue)
        drawables.push_back(next.drawable);
    return drawables;
}

void drawAll(std::span<const Queued> queue, Painter& painter, const View& view) {
    for (const Queued& next : queue)
        guarded(*next.drawable, [&] { next.drawable->draw(painter, view); });
}

/// Point lights are laid over the picture, pixel by pixel, just before the first thing that they must not touch. Every
/// normal drawable after that takes the light at its own place instead, so the order of drawing never changes.
void drawThrough(const Camera& camera, Display& display) {
    const Affine worldToScreen = camera.drawingTransform();
    const LightMap lights(worldToScreen, display.size());
    View view{worldToScreen, worldToScreen.inverse().bounds({{}, toVec2(display.size())})};
    const std::vector<Queued> queue = backToFront(view);
    // A window's tilemaps at the back come from its pages of the ground. Those that it lacks are drawn before the
    // frame's target is set, and the first things drawn take the light as the tilemaps would.
    View first = view;
    if (!lights.grid())
        first.lights = &lights;
    const std::size_t paged =
        display.ground() ? display.ground()->prepare(drawablesOf(queue), display.painter(), first) : 0;
    auto rest = queue.begin() + std::ptrdiff_t(paged);

    const Color background = lights.grid() ? camera.background : camera.background * lights.at({});
    display.effects().begin(Grading::ofWorld(), background);
    if (paged > 0)
        display.ground()->draw(first);
    if (lights.grid()) {
        const auto normal = rest;
        rest = std::find_if(normal, queue.end(),
                            [](const Queued& next) { return next.drawable->material != Material::Normal; });
        drawAll({normal, rest}, display.painter(), view);
        display.effects().applyLight(*lights.grid());
    }
    view.lights = &lights;
    drawAll({rest, queue.end()}, display.painter(), view);
    display.effects().finish();
}

void drawOverlays(Painter& painter) {
    std::vector<Overlay*> overlays;
    for (Component* component : Object::findAll<Component>())
        if (Overlay* overlay = component->as<Overlay>(); overlay && component->isRunning())
            overlays.push_back(overlay);
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Overlay* a, const Overlay* b) { return a->overlayOrder() < b->overlayOrder(); });
    for (Overlay* overlay : overlays)
        guarded("drawing an overlay", [&] { overlay->drawOverlay(painter); });
}

} // namespace

void drawWorld(Display& display) {
    if (const Camera* camera = Camera::main())
        drawThrough(*camera, display);
    else
        display.effects().begin({}, Color::black);
    drawOverlays(display.painter());
    display.painter().endFrame();
}

} // namespace korvanth
