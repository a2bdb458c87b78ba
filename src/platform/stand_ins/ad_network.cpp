/*
 * Imitates an ad network by queuing each answer to `start` and `load` with a due time.
 * `beginFrame` gives the answers that are due, so none comes from inside the call that asked. A
 * successful load provides one video, which `show` uses up.
 */
#include "platform/stand_ins/ad_network.h"

#include "engine/content/scenes.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "platform/stand_ins/ad_card.h"

namespace korvanth {

void StandInAdNetwork::beginFrame() {
    while (!answers_.empty() && answers_.front().due <= Time::realNow()) {
        // Taken out of the queue before it is given, because the receiver may ask again and so
        // change `answers_`.
        const Answer answer = std::move(answers_.front());
        answers_.erase(answers_.begin());
        answer.give();
    }
}

void StandInAdNetwork::start(std::function<void(bool)> answer) {
    started_ = !refusesStart;
    answerLater(std::bind_front(std::move(answer), started_));
}

void StandInAdNetwork::load(std::function<void(bool)> answer) {
    answerLater([this, answer = std::move(answer)] {
        // Decided when the answer is due, not when the load is requested.
        hasVideo_ = started_ && !refusesLoads;
        answer(hasVideo_);
    });
}

void StandInAdNetwork::show(std::function<void(bool)> closed) {
    if (!std::exchange(hasVideo_, false))
        return;
    Object& card = instantiate(Templates::named("platform/ad_card"));
    // A video covers the whole program, whatever scene comes or goes below it.
    card.keepAcrossScenes();
    Ref(card.component<AdCard>())->closed.add(card, std::move(closed));
}

void StandInAdNetwork::answerLater(std::function<void()> give) {
    answers_.push_back({Time::realNow() + answerDelay, std::move(give)});
}

} // namespace korvanth
