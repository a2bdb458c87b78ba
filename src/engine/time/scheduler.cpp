#include "engine/time/scheduler.h"

#include "engine/scene/failure.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace korvanth {
namespace {

/// A wait of 0.05f is over after three frames of 1/60 s, although the float is a little longer.
constexpr double tolerance = 1e-5;
/// How many of this frame's newest batches are searched for the same wait.
constexpr std::size_t mostOpenBatches = 16;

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

void Wait::await_suspend(std::coroutine_handle<> routine) const {
    resuming->suspend(routine, *this);
}

bool RoutineHandle::isRunning() const {
    return generation_ != 0 && World::exists() && scheduler().isRunning(*this);
}

void RoutineHandle::stop() const {
    if (isRunning())
        scheduler().stop(*this);
}

RoutineHandle Scheduler::adopt(Routine routine, const Component& owner) {
    RoutineHandle handle;
    if (!routine.frame_)
        return handle;
    if (freeTasks_.empty()) {
        freeTasks_.push_back(static_cast<std::uint32_t>(tasks_.size()));
        tasks_.emplace_back();
    }
    handle.slot_ = freeTasks_.back();
    freeTasks_.pop_back();
    Task& task = tasks_[handle.slot_];
    task.innermost = routine.frame_;
    task.routine = std::move(routine);
    task.owner = &owner;
    handle.generation_ = task.generation;
    return handle;
}

bool Scheduler::isRunning(RoutineHandle handle) const {
    return handle.slot_ < tasks_.size() && tasks_[handle.slot_].generation == handle.generation_ &&
           !tasks_[handle.slot_].stopped;
}

void Scheduler::resume(RoutineHandle handle) {
    if (!isRunning(handle))
        return;
    const RoutineHandle outer = std::exchange(executing_, handle);
    Scheduler* const outerScheduler = std::exchange(resuming, this);
    tasks_[handle.slot_].executing = true;
    tasks_[handle.slot_].innermost.resume();
    executing_ = outer;
    resuming = outerScheduler;

    // Looked up again: the routine may have started others, and so moved the tasks.
    Task& task = tasks_[handle.slot_];
    task.executing = false;
    if (!task.stopped && !task.routine.frame_.done())
        return;
    const std::exception_ptr failure = task.routine.frame_.promise().failure;
    const Component& owner = *task.owner;
    release(handle.slot_);
    if (failure)
        try {
            std::rethrow_exception(failure);
        } catch (...) {
            reportFailure(owner, "a routine of");
        }
}

void Scheduler::stop(RoutineHandle handle) {
    if (tasks_[handle.slot_].executing)
        tasks_[handle.slot_].stopped = true;
    else
        release(handle.slot_);
}

void Scheduler::release(std::uint32_t slot) {
    // The frame is destroyed last, when the books are in order, since its locals may start or stop routines.
    Task& task = tasks_[slot];
    const Routine ended = std::move(task.routine);
    task.owner = nullptr;
    ++task.generation;
    task.stopped = false;
    freeTasks_.push_back(slot);
}

void Scheduler::suspend(std::coroutine_handle<> innermost, Wait wait) {
    tasks_[executing_.slot_].innermost = innermost;
    batchFor(wait).push_back(executing_);
}

// Nearly every wait joins a batch that is already open, so opening one is kept apart from this search.
Scheduler::Batch& Scheduler::batchFor(Wait wait) {
    if (wait.duration <= 2 * tolerance)
        return nextFrame_;
    for (const OpenBatch& open : openBatches_)
        if (open.wait.duration == wait.duration && open.wait.realTime == wait.realTime)
            return batches_[open.batch];
    return batches_[openBatch(wait)];
}

std::size_t Scheduler::openBatch(Wait wait) {
    if (freeBatches_.empty()) {
        freeBatches_.push_back(batches_.size());
        batches_.emplace_back();
    }
    const std::size_t batch = freeBatches_.back();
    freeBatches_.pop_back();
    if (openBatches_.size() == mostOpenBatches)
        openBatches_.erase(openBatches_.begin());
    openBatches_.push_back({wait, batch});
    const double now = wait.realTime ? Time::clock_.real : Time::clock_.game;
    (wait.realTime ? realAlarms_ : gameAlarms_).push({now + wait.duration, ++alarmCount_, batch});
    return batch;
}

void Scheduler::beginFrame() {
    openBatches_.clear();
    due_.swap(nextFrame_);
    wake(gameAlarms_, Time::clock_.game);
    wake(realAlarms_, Time::clock_.real);
}

void Scheduler::wake(Alarms& alarms, double now) {
    for (; !alarms.empty() && alarms.top().time <= now + tolerance; alarms.pop()) {
        Batch& batch = batches_[alarms.top().batch];
        due_.insert(due_.end(), batch.begin(), batch.end());
        batch.clear();
        freeBatches_.push_back(alarms.top().batch);
    }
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

void Scheduler::resumeDue() {
    for (std::size_t i = 0; i < due_.size(); ++i) {
        warmUpAhead(i);
        resume(due_[i]);
    }
    due_.clear();
}

} // namespace korvanth
