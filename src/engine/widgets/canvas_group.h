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

    void describe(Schema& schema) override;
};

/// What lies outside its rectangle is neither drawn nor hit by the pointer.
class Mask : public Widget {};

} // namespace korvanth
