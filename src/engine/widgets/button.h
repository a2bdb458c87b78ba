// A control that is clicked, or held like a key.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/event.h"
#include "engine/widgets/selectable.h"

namespace korvanth {

class Button : public Selectable {
public:
    Event onClick;
    /// For on-screen keys. Every press gets its release, also when the button is hidden in between.
    Event onPress;
    Event onRelease;
    AudioClip clickSound;

    void describe(Schema& schema) override;
    void onPointerClick(const PointerEvent& event) override;

protected:
    void pressBegan(const PointerEvent& event) override;
    void pressEnded() override;
};

} // namespace korvanth
