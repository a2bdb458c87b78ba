// The component classes that scene files may name. Each folder adds its own in one function.
#pragma once

#include "engine/scene/component_type.h"

#include <map>
#include <set>

namespace korvanth {

class Registry {
public:
    /// Looks at a loaded component for faults that its settings' types cannot show, such as a bad line in a script,
    /// and returns one text for each.
    using Check = std::function<std::vector<std::string>(Component&)>;

    /// A base class may be added too, so that events and the driver can name it.
    template <class... Components>
    void add() {
        (add(typeOf<Components>()), ...);
    }
    void add(const ComponentType& type);
    /// Components that the rules add to objects while playing, so that they are in use although no content names
    /// them.
    template <class... Components>
    void addMadeWhilePlaying() {
        (add(typeOf<Components>()), ...);
        (madeWhilePlaying_.insert(typeOf<Components>().name), ...);
    }

    template <class T>
    void addCheck(std::vector<std::string> (*check)(const T&)) {
        checks_.emplace_back([check](Component& component) {
            const T* match = component.as<T>();
            return match ? check(*match) : std::vector<std::string>();
        });
    }

    /// Null for an unknown name.
    const ComponentType* find(std::string_view name) const;
    std::vector<std::string> names() const;
    bool isMadeWhilePlaying(std::string_view name) const { return madeWhilePlaying_.contains(name); }
    const std::vector<Check>& checks() const { return checks_; }

private:
    std::map<std::string, const ComponentType*, std::less<>> types_;
    std::set<std::string, std::less<>> madeWhilePlaying_;
    std::vector<Check> checks_;
};

} // namespace korvanth
