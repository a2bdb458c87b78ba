// The make-believe network behind both stand-in ad SDKs. Nothing leaves the process: an answer takes a moment of real
// time, and a video is the template `platform/ad_card`.
#pragma once

#include "engine/scene/world.h"

#include <functional>

namespace korvanth {

class StandInAdNetwork : public Service {
public:
    /// Seconds of real time.
    static constexpr float answerDelay = 0.2f;

    static StandInAdNetwork& get() { return World::current().service<StandInAdNetwork>(); }

    /// For trying out how the game copes.
    bool refusesStart = false;
    bool refusesLoads = false;

    void beginFrame() override;

    void start(std::function<void(bool started)> answer);
    void load(std::function<void(bool loaded)> answer);
    bool hasVideo() const { return hasVideo_; }
    /// Uses up the loaded video; without one, nothing happens.
    void show(std::function<void(bool watched)> closed);

private:
    struct Answer {
        float due = 0;
        std::function<void()> give;
    };

    void answerLater(std::function<void()> give);

    std::vector<Answer> answers_;
    bool started_ = false;
    bool hasVideo_ = false;
};

} // namespace korvanth
