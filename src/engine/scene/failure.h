// The net under hooks, routines and events: an exception is logged and ends that one call, and play goes on.
#pragma once

#include <stdexcept>
#include <string_view>

namespace korvanth {

class Component;

/// What an empty `Ref` throws when it is used. It knows where the handle lies, so that the net can name the setting.
class EmptyReference : public std::runtime_error {
public:
    explicit EmptyReference(const void* handle);

    const void* handle() const { return handle_; }

private:
    const void* handle_;
};

/// Logs the exception that is being handled. `origin` names what was running.
void reportFailure(std::string_view origin);
/// The same for a call into a component, which is named with its object, as in "a routine of Gun on /Boss/Hand".
/// `doing` comes first, if any.
void reportFailure(const Component& component, std::string_view doing = {});

template <class Call>
void guarded(std::string_view origin, Call&& call) {
    try {
        call();
    } catch (...) {
        reportFailure(origin);
    }
}

/// The origin's words are made only for a failure, so that a crowd's calls cost nothing more.
template <class Call>
void guarded(const Component& component, Call&& call) {
    try {
        call();
    } catch (...) {
        reportFailure(component);
    }
}

} // namespace korvanth
