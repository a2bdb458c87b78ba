// The net under hooks, routines and events: an exception is logged and ends that one call, and play goes on.
#pragma once

#include <string_view>

namespace korvanth {

/// Logs the exception that is being handled. `origin` names what was running.
void reportFailure(std::string_view origin);

template <class Call>
void guarded(std::string_view origin, Call&& call) {
    try {
        call();
    } catch (...) {
        reportFailure(origin);
    }
}

} // namespace korvanth
