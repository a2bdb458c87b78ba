// The components that have one per-frame hook, in the order in which they started or were enabled again.
// Components may join and leave while the list runs.
#pragma once

#include <cstddef>
#include <vector>

namespace korvanth {

class Component;

class HookList {
public:
    /// `number` picks the entry in which a component remembers its place in this list.
    explicit HookList(std::size_t number) : number_(number) {}

    void add(Component& component);
    void remove(Component& component);
    /// Whoever joins meanwhile is called from the next run on.
    void run(void (Component::*hook)());

private:
    void closeGaps();

    std::size_t number_;
    std::vector<Component*> members_;
    bool hasGaps_ = false;
};

} // namespace korvanth
