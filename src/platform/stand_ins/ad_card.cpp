/*
 * Counts down in a routine that sets `watched_` at its end; `close` passes that flag on.
 */
#include "platform/stand_ins/ad_card.h"

#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/widgets/text.h"

namespace korvanth {

void AdCard::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, duration, countdownText, finished);
    KORVANTH_OPERATIONS(schema, &AdCard::close);
}

Routine AdCard::countDown() {
    // A duration of 3 shows 3, 2 and 1, a second each; zero finishes at once.
    for (int left = duration; left > 0; --left) {
        showNumber(countdownText, left);
        co_await realSeconds(1);
    }
    watched_ = true;
    finished();
}

void AdCard::close() {
    if (object().isDoomed())
        return;
    object().destroy();
    closed(watched_);
}

} // namespace korvanth
