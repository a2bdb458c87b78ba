// What the stand-in ad networks show in place of a video: a card that counts down in real time and can be closed at any
// moment. Only a card that has run out earns the reward.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace korvanth {

class Text;

class AdCard : public Component {
public:
    /// Seconds.
    int duration = 3;
    Ref<Text> countdownText;
    /// The countdown is over.
    Event finished;
    /// Passes whether the card was watched to its end.
    Signal<bool> closed;

    void describe(Schema& schema) override;
    void start() override { startRoutine(countDown()); }

    void close();

private:
    Routine countDown();

    bool watched_ = false;
};

} // namespace korvanth
