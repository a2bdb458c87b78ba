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
    /// Whoever joins meanwhile is called from the next run on. The hook is known when compiling, so that calling it
    /// costs a plain virtual call. For the three per-frame hooks of a component.
    template <void (Component::*hook)()>
    void run();

private:
    void closeGaps();

    std::size_t number_;
    std::vector<Component*> members_;
    /// Places left empty by members that left. A run steps over them, and they are closed only once they are many,
    /// since closing them moves, and so touches, every member behind the first.
    std::size_t gaps_ = 0;
};

} // namespace korvanth
