/*
 * Takes a component through its life: create, refresh, begin and finish each check the state
 * flags, set their own and only then call a hook, so a repeated or nested call does not run a step
 * twice. refresh compares the wanted running state with the present one and acts only on a
 * difference. The per-frame hook lists are joined in begin, not at the first enabling.
 */
#include "engine/scene/component.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"
#include "engine/time/tween.h"

namespace korvanth {

void Component::describe(Schema& schema) {
    KORVANTH_SETTINGS(schema, enabled_);
    schema.property("enabled", &Component::enabled, &Component::setEnabled);
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (created_)
        refresh();
}

void Component::destroy(float delay) {
    // The delayed call comes back here without a delay; doomed_ then keeps a second request from
    // queueing the component again.
    if (delay > 0)
        Tweens::delayedCall(*this, delay, [this] { destroy(); });
    else if (!std::exchange(doomed_, true))
        World::current().doomedComponents_.emplace_back(this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!object_->isActiveInWorld() || finished_)
        return {};
    // Pruning only when the list is about to grow keeps starting a routine cheap.
    if (routines_.size() == routines_.capacity())
        std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.isRunning(); });
    Scheduler& scheduler = World::current().service<Scheduler>();
    const RoutineHandle handle = scheduler.adopt(std::move(routine), *this);
    // Listed before its first step runs, so that stopAllRoutines called from inside that step
    // finds it.
    routines_.push_back(handle);
    scheduler.resume(handle);
    return handle;
}

void Component::stopAllRoutines() {
    while (!routines_.empty()) {
        const RoutineHandle handle = routines_.back();
        routines_.pop_back();
        handle.stop();
    }
}

std::size_t Component::nextCastQuestion() {
    static std::size_t asked = 0;
    return asked++;
}

std::ptrdiff_t& Component::castOffset(std::size_t question) const {
    std::vector<std::ptrdiff_t>& offsets = type_->castOffsets;
    // Question 5 on a list of two grows it to six, the new places unknown. Growing may move the
    // list, so a reference returned earlier must not be kept.
    if (question >= offsets.size())
        offsets.resize(question + 1, castUnknown);
    return offsets[question];
}

void Component::create() {
    if (created_ || doomed_ || !object_->isActiveInWorld() || object_->isDoomed())
        return;
    created_ = true;
    guarded(*this, [this] { onCreate(); });
}

void Component::refresh() {
    const bool shouldRun = created_ && !finished_ && enabled_ && object_->isActiveInWorld();
    // A doomed component can still be switched off, but not on.
    if (shouldRun == running_ || (shouldRun && (doomed_ || object_->isDoomed())))
        return;
    running_ = shouldRun;
    if (started_)
        enlist(running_);
    else if (running_)
        World::current().unstarted_.emplace_back(this);
    guarded(*this, [this] { running_ ? onEnable() : onDisable(); });
}

void Component::begin() {
    if (started_ || !running_ || doomed_ || object_->isDoomed())
        return;
    started_ = true;
    // Must precede start(): if that disables the component, refresh can take it off the lists
    // again.
    enlist(true);
    guarded(*this, [this] { start(); });
}

void Component::enlist(bool listed) {
    World& world = World::current();
    const auto place = [&](bool hasHook, HookList& list) {
        if (hasHook)
            listed ? list.add(*this) : list.remove(*this);
    };
    place(type_->hooks.fixedUpdate, world.fixedUpdates_);
    place(type_->hooks.update, world.updates_);
    place(type_->hooks.lateUpdate, world.lateUpdates_);
}

void Component::finish() {
    if (std::exchange(finished_, true))
        return;
    stopAllRoutines();
    // With finished_ set this can only switch off, so onDisable comes before onDestroy.
    refresh();
    if (created_)
        guarded(*this, [this] { onDestroy(); });
}

} // namespace korvanth
