// Components that act on everything drawn on and below their object.
#pragma once

#include "engine/widgets/graphic.h"

namespace korvanth {

/// Fades a part of the interface, locks its controls or lets the pointer through it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// The alpha of the object's own group, and the product of those on and above it; 1 without any.
    static float alphaOn(const Object& object);
    static float alphaDownTo(const Object& object);
    /// Whether every group on and above the object has a flag set.
    static bool allAllow(const Object& object, bool CanvasGroup::*flag);

    void describe(Schema& schema) override;
};

/// What lies outside its rectangle is neither drawn nor hit by the pointer.
class Mask : public Widget {
public:
    /// The part of the screen that the masks above an object leave to it.
    static Bounds windowFor(const Object& object);
    /// The part of the window that the masks above the object leave to it, also where the window leaves the screen.
    static Bounds openingWithin(const Object& object, Bounds window);
};

} // namespace korvanth
