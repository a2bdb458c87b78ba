/*
 * Sends the run clock to the help server from one endless routine, which counts down a gap, starts
 * a report and moves on to the next gap.
 */
#include "gameflow/heartbeat.h"

#include "engine/scene/component.h"
#include "platform/help_server.h"
#include "ui/timer_ui.h"

#include <algorithm>

namespace korvanth {
namespace {

constexpr float idleInterval = 0.5f;

Routine countSeconds(int count, std::function<bool()> isCounting) {
    while (count > 0) {
        // Read once before each wait, so a second that has begun still counts if the switch goes
        // off. While it is off, it is polled without counting down.
        const bool counts = isCounting();
        co_await seconds(counts ? 1 : idleInterval);
        if (counts)
            --count;
    }
}

Routine beat(Ref<Component> owner, std::vector<int> gaps, std::function<bool()> isCounting) {
    // The index stops at the last gap: 0, 1, 1 and so on for two gaps. The list must not be empty.
    for (std::size_t gap = 0;; gap = std::min(gap + 1, gaps.size() - 1)) {
        co_await countSeconds(gaps[gap], isCounting);
        ApiParameters parameters;
        addSurviveTime(parameters);
        // A routine of its own, so a slow reply does not delay the next gap.
        owner->startRoutine(Util::heartbeat(std::move(parameters)));
    }
}

} // namespace

void startHeartbeats(Component& owner, std::vector<int> gaps, std::function<bool()> isCounting) {
    owner.startRoutine(beat(&owner, std::move(gaps), std::move(isCounting)));
}

void addSurviveTime(ApiParameters& parameters) {
    if (TimerUI::Instance)
        parameters.set("survive_time", TimerUI::Instance->shownTime());
}

} // namespace korvanth
