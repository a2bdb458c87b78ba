#include "engine/time/scheduler.h"

#include "engine/scene/failure.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace korvanth {
namespace {

/// A wait of 0.05f is over after three frames of 1/60 s, although the float is a little longer.
constexpr double tolerance = 1e-5;
/// Below this many entries, an emptied queue keeps its room.
constexpr std::size_t keptAlarms = 256;
/// Spreads the bits of a wait over the places of the open batches (Fibonacci hashing).
constexpr std::uint32_t spreading = 0x9E3779B1u;

constexpr std::size_t cacheLine = 64;
/// How many routines lie between two stages of the warm-up.
constexpr std::size_t warmUpLead = 4;

[[gnu::always_inline]] inline void prefetch(const void* start, std::size_t size) {
    for (std::size_t offset = 0; offset < size; offset += cacheLine)
        __builtin_prefetch(static_cast<const char*>(start) + offset);
}

Scheduler& scheduler() {
    return World::current().service<Scheduler>();
}

/// A routine only waits while a scheduler resumes it, so the one to sleep in is known without asking the world. It is
/// set only while a resume lasts, so that it never outlives its scheduler.
Scheduler* resuming = nullptr;

} // namespace

bool RoutineHandle::isRunning() const {
    return generation_ != 0 && World::exists() && scheduler().isRunning(*this);
}

void RoutineHandle::stop() const {
    if (isRunning())
        scheduler().stop(*this);
}

RoutineHandle Scheduler::adopt(Routine routine, const Component& owner) {
    if (!routine.frame_)
        return {};
    if (freeTasks_.empty()) {
        freeTasks_.push_back(static_cast<std::uint32_t>(tasks_.size()));
        tasks_.emplace_back();
    }
    const std::uint32_t slot = freeTasks_.back();
    freeTasks_.pop_back();
    Task& task = tasks_[slot];
    task.innermost = routine.frame_;
    task.routine = std::move(routine);
    task.owner = &owner;
    return handleOf(slot);
}

bool Scheduler::isRunning(RoutineHandle handle) const {
    return handle.slot_ < tasks_.size() && tasks_[handle.slot_].generation == handle.generation_ &&
           tasks_[handle.slot_].next != stopping;
}

void Scheduler::resume(RoutineHandle handle) {
    if (!isRunning(handle))
        return;
    Scheduler* const outerScheduler = std::exchange(resuming, this);
    const std::uint32_t outer = executing_;
    run(handle.slot_);
    executing_ = outer;
    resuming = outerScheduler;
}

// Inlined into the loops over a frame's due routines, where most resumes happen.
[[gnu::always_inline]] inline void Scheduler::run(std::uint32_t slot) {
    executing_ = slot;
    std::exchange(tasks_[slot].innermost, nullptr).resume();
    // Looked up again: the routine may have started others, and so moved the tasks.
    if (!tasks_[slot].innermost) [[unlikely]]
        end(slot);
}

void Scheduler::end(std::uint32_t slot) {
    const Task& task = tasks_[slot];
    const std::exception_ptr failure = task.routine.frame_.promise().failure;
    const Component& owner = *task.owner;
    release(slot);
    if (failure)
        try {
            std::rethrow_exception(failure);
        } catch (...) {
            reportFailure(owner, "a routine of");
        }
}

void Scheduler::stop(RoutineHandle handle) {
    Task& task = tasks_[handle.slot_];
    if (task.innermost)
        release(handle.slot_);
    else
        task.next = stopping;
}

void Scheduler::release(std::uint32_t slot) {
    // The frame is destroyed last, when the books are in order, since its locals may start or stop routines.
    Task& task = tasks_[slot];
    const Routine ended = std::move(task.routine);
    task.owner = nullptr;
    ++task.generation;
    if (task.next == stopping)
        task.next = awake;
    if (task.next == awake)
        recycle(slot);
}

RoutineHandle Scheduler::handleOf(std::uint32_t slot) const {
    RoutineHandle handle;
    handle.slot_ = slot;
    handle.generation_ = tasks_[slot].generation;
    return handle;
}

void Scheduler::recycle(std::uint32_t slot) {
    freeTasks_.push_back(slot);
}

// Inlined into the wait itself, which calls nothing else.
[[gnu::always_inline]] inline void Scheduler::suspend(std::coroutine_handle<> innermost, Wait wait) {
    Task& task = tasks_[executing_];
    // Left without a place of waking, it ends as soon as it is back from its resume.
    if (task.next == stopping)
        return;
    task.innermost = innermost;
    // Routines that wake together mostly wait alike again, so the batch that the last one joined comes first. It holds
    // no wait short enough to sleep one frame, so that test can come after.
    if (OpenBatch* open = lastJoined_; open && open->holds(wait))
        join(*open, task);
    else
        waitOtherwise(wait);
}

// A batch is opened with the task that opens it as its last, so that joining needs no test for an empty batch.
[[gnu::always_inline]] inline void Scheduler::join(OpenBatch& open, Task& task) {
    tasks_[open.last].next = executing_;
    task.next = endOfBatch;
    open.last = executing_;
}

void Scheduler::waitOtherwise(Wait wait) {
    if (wait.duration <= 2 * tolerance) {
        sleepOneFrame();
        return;
    }
    OpenBatch& open = openBatchFor(wait);
    join(open, tasks_[executing_]);
    lastJoined_ = &open;
}

void Scheduler::sleepOneFrame() {
    nextFrame_.push_back(handleOf(executing_));
}

void Wait::await_suspend(std::coroutine_handle<> routine) const {
    resuming->suspend(routine, *this);
}

// Its place is known from the wait, with no search.
Scheduler::OpenBatch& Scheduler::openBatchFor(Wait wait) {
    const std::uint32_t key = std::bit_cast<std::uint32_t>(wait.duration) ^ std::uint32_t(wait.realTime);
    OpenBatch& open = openBatches_[(key * spreading) >> (32 - std::countr_zero(openBatchPlaces))];
    if (open.frame == frame_ && open.holds(wait))
        return open;

    // A wait that is no number never ends, and must not stand in the way of those that do.
    const double now = wait.realTime ? Time::clock_.real : Time::clock_.game;
    const double time = std::isnan(wait.duration) ? std::numeric_limits<double>::infinity() : now + wait.duration;
    Alarms& alarms = wait.realTime ? realAlarms_ : gameAlarms_;
    alarms.push_back({time, ++alarmCount_, executing_});
    std::push_heap(alarms.begin(), alarms.end(), std::greater<>());
    open = {wait, executing_, frame_};
    return open;
}

void Scheduler::beginFrame() {
    ++frame_;
    lastJoined_ = nullptr;
    due_.swap(nextFrame_);
    wake(gameAlarms_, Time::clock_.game);
    wake(realAlarms_, Time::clock_.real);
}

// A batch keeps its chain until its routines are resumed, so that one stopped meanwhile keeps its slot until then.
void Scheduler::wake(Alarms& alarms, double now) {
    while (!alarms.empty() && alarms.front().time <= now + tolerance) {
        woken_.push_back(alarms.front().first);
        std::pop_heap(alarms.begin(), alarms.end(), std::greater<>());
        alarms.pop_back();
    }
    if (alarms.capacity() > keptAlarms && alarms.size() < alarms.capacity() / 4)
        alarms.shrink_to_fit();
}

// In a large crowd a routine spends most of its time waiting for memory: for its task, then its frame and component,
// then its object. Each is therefore sent for a few routines ahead. Inlined, or g++ drops the call as having no effect.
[[gnu::always_inline]] inline void Scheduler::warmUpAhead(std::size_t position) const {
    if (position + 3 * warmUpLead >= due_.size())
        return;
    const auto taskAt = [&](std::size_t stage) { return &tasks_[due_[position + stage * warmUpLead].slot_]; };
    prefetch(taskAt(3), sizeof(Task));
    if (const Task* task = taskAt(2); task->owner) {
        prefetch(task->innermost.address(), 2 * cacheLine);
        prefetch(task->owner, sizeof(Component) + 2 * cacheLine);
    }
    if (const Task* task = taskAt(1); task->owner)
        prefetch(&task->owner->object(), sizeof(Object));
}

// Inlined into the walk, which it would otherwise leave for every routine.
[[gnu::always_inline]] inline void Scheduler::advance(Lead& lead) {
    std::uint32_t& next = tasks_[lead.slot].next;
    if (next == endOfBatch && ++lead.batch < woken_.size())
        next = woken_[lead.batch];
    lead.slot = next;
}

// Two walks go ahead, by which the frames and components, and then the objects, of the routines there are sent for, as
// with the routines due for the next frame.
void Scheduler::resumeWoken() {
    if (woken_.empty())
        return;
    Lead far{0, woken_.front()};
    std::uint32_t near = far.slot;
    std::uint32_t at = far.slot;
    for (std::size_t i = 0; i < 2 * warmUpLead && far.slot != endOfBatch; ++i) {
        if (i == warmUpLead)
            near = far.slot;
        advance(far);
    }
    while (at != endOfBatch) {
        if (far.slot != endOfBatch) {
            if (const Task& task = tasks_[far.slot]; task.owner) {
                prefetch(task.innermost.address(), 2 * cacheLine);
                prefetch(task.owner, sizeof(Component) + 2 * cacheLine);
            }
            advance(far);
            if (const Task& task = tasks_[near]; task.owner)
                prefetch(&task.owner->object(), sizeof(Object));
            near = tasks_[near].next;
        }
        const std::uint32_t slot = at;
        Task& task = tasks_[slot];
        // Taken before the routine runs, since it will chain itself anew when it waits again.
        at = std::exchange(task.next, awake);
        if (task.owner)
            run(slot);
        else
            recycle(slot);
    }
    woken_.clear();
}

void Scheduler::resumeDue() {
    Scheduler* const outerScheduler = std::exchange(resuming, this);
    for (std::size_t i = 0; i < due_.size(); ++i) {
        warmUpAhead(i);
        if (isRunning(due_[i]))
            run(due_[i].slot_);
    }
    due_.clear();
    resumeWoken();
    resuming = outerScheduler;
}

} // namespace korvanth
