// A notification between components. Every listener has an owner and is dropped when that owner is destroyed, so
// nobody has to unsubscribe.
#pragma once

#include "engine/scene/failure.h"
#include "engine/scene/ref.h"

#include <functional>
#include <vector>

namespace korvanth {

template <class... Args>
class Signal {
public:
    void add(const Referent& owner, std::function<void(Args...)> call) {
        remove(nullptr);
        listeners_.push_back({&owner, std::move(call)});
    }
    void remove(const Referent* owner) {
        std::erase_if(listeners_, [owner](const Listener& listener) { return listener.owner.get() == owner; });
    }
    void clear() { listeners_.clear(); }

    /// Listeners may add and remove listeners; that counts from the next time on.
    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(listeners_))
            if (listener.owner)
                guarded("a listener", [&] { listener.call(args...); });
    }

private:
    struct Listener {
        Ref<const Referent> owner;
        std::function<void(Args...)> call;
    };

    std::vector<Listener> listeners_;
};

} // namespace korvanth
