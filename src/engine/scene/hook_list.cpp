/*
 * Keeps components in an array where a leaver's place becomes null, so joining and leaving shift
 * nobody during a run. Each component remembers its index, so it must be in the list when it is
 * removed.
 */
#include "engine/scene/hook_list.h"

#include "engine/scene/component_type.h"
#include "engine/scene/failure.h"

namespace korvanth {
namespace {

/// Gaps are closed once more than one place in this many is empty.
constexpr std::size_t gapShare = 8;

} // namespace

void HookList::add(Component& component) {
    component.hookPlaces_[number_] = static_cast<int>(members_.size());
    members_.push_back(&component);
}

void HookList::remove(Component& component) {
    members_[static_cast<std::size_t>(component.hookPlaces_[number_])] = nullptr;
    ++gaps_;
}

template <void (Component::*hook)()>
void HookList::run() {
    // Done before the loop, since it moves members. With 20 places the limit is 20 / 8 = 2, so the
    // third gap triggers it.
    if (gaps_ > members_.size() / gapShare)
        closeGaps();
    const std::size_t count = members_.size();
    // By index, because a hook that adds a member may make the vector move its storage.
    for (std::size_t i = 0; i < count; ++i) {
        Component* member = members_[i];
        if (!member)
            continue;
        try {
            (member->*hook)();
        } catch (...) {
            reportFailure(*member);
        }
    }
}

template void HookList::run<&Component::fixedUpdate>();
template void HookList::run<&Component::update>();
template void HookList::run<&Component::lateUpdate>();

void HookList::closeGaps() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (!members_[i])
            continue;
        if (kept != i) {
            members_[kept] = members_[i];
            // The remembered place must move along, or a later `remove` would empty another
            // member's place.
            members_[kept]->hookPlaces_[number_] = static_cast<int>(kept);
        }
        ++kept;
    }
    members_.resize(kept);
    gaps_ = 0;
}

} // namespace korvanth
