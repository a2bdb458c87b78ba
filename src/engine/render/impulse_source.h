// Shakes the main camera's picture, on real time.
#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace korvanth {

/// The shape of a shake, which dies away over its duration.
struct ImpulseSignal {
    /// In world units.
    float amplitude = 0.05f;
    /// Swings a second.
    float frequency = 22;
    float duration = 0.25f;

    void describe(Schema& schema);
};

class ImpulseSource : public Component {
public:
    /// A source without a signal shakes nothing.
    std::optional<ImpulseSignal> signal;

    void describe(Schema& schema) override;
    void generateImpulse();
};

} // namespace korvanth
