// Colours the graphic on its object from one colour at its bottom to another at its top.
#pragma once

#include "engine/widgets/graphic.h"

namespace korvanth::InventorySystem {

class Gradient : public GraphicEffect {
public:
    Color topColor = Color::white;
    Color bottomColor = Color::black;

    void describe(Schema& schema) override;
    void draw(Graphic& graphic, Painter& painter, const Affine& toScreen, Color shown) override;
};

} // namespace korvanth::InventorySystem
