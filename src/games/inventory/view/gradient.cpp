#include "games/inventory/view/gradient.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace korvanth::InventorySystem {
namespace {

/// A graphic is drawn in one colour, so the gradient is made of bands. This many look smooth.
constexpr int bands = 24;

} // namespace

void Gradient::describe(Schema& schema) {
    GraphicEffect::describe(schema);
    KORVANTH_SETTINGS(schema, topColor, bottomColor);
}

void Gradient::draw(Graphic& graphic, Painter& painter, const Affine& toScreen, Color shown) {
    const Bounds area = toScreen.bounds(graphic.rect().localBounds());
    // On whole pixels, so that no row is drawn twice.
    const auto edge = [&](int band) { return std::round(mix(area.min.y, area.max.y, float(band) / bands)); };
    for (int band = 0; band < bands; ++band) {
        Color color = mix(bottomColor, topColor, float(band) / (bands - 1));
        color.a *= shown.a;
        painter.pushClip({{0, edge(band)}, {painter.screenSize().x, edge(band + 1)}});
        graphic.draw(painter, toScreen, color);
        painter.popClip();
    }
}

} // namespace korvanth::InventorySystem
