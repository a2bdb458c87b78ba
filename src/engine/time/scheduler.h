// Holds the started routines and resumes those whose wait is over. Routines that begin the same wait in the same frame
// sleep as one batch, so thousands of bullets cost a handful of queue entries. A batch is a chain through its
// routines' own records, so that it holds no memory of its own, and a routine whose wait no other shares costs one
// entry in the queue.
#pragma once

#include "engine/scene/world.h"
#include "engine/time/routine.h"

#include <array>

namespace korvanth {

class Scheduler : public Service {
public:
    /// `owner` must stop the routine before it is destroyed.
    RoutineHandle adopt(Routine routine, const Component& owner);
    /// Runs the routine up to its next wait.
    void resume(RoutineHandle handle);
    void stop(RoutineHandle handle);
    bool isRunning(RoutineHandle handle) const;

    void beginFrame() override;
    void resumeDue();

private:
    friend struct Wait;

    using Handles = std::vector<RoutineHandle>;

    /// Where a task's chain points while it is not asleep.
    static constexpr std::uint32_t awake = UINT32_MAX;
    /// Where the last task of a batch points.
    static constexpr std::uint32_t endOfBatch = UINT32_MAX - 1;
    /// Where a task points that was stopped while it ran: it goes on to its next wait and no further.
    static constexpr std::uint32_t stopping = UINT32_MAX - 2;

    /// Half a cache line, since a crowd has thousands.
    struct Task {
        Routine routine;
        /// Empty while the routine runs, and still empty when it comes back from a resume if it has ended or been
        /// stopped.
        std::coroutine_handle<> innermost;
        const Component* owner = nullptr;
        std::uint32_t generation = 1;
        /// The next task of the batch that this one sleeps in. A sleeping task's slot is not given out again before
        /// its batch wakes, even if it is stopped, so that the chain holds.
        std::uint32_t next = awake;
    };
    static_assert(sizeof(Task) == 32);

    struct Alarm {
        double time;
        /// Keeps batches that wake together in the order in which they fell asleep.
        std::uint64_t order;
        /// The task that fell asleep first.
        std::uint32_t first;

        bool operator>(const Alarm& other) const {
            return time != other.time ? time > other.time : order > other.order;
        }
    };
    /// A heap, soonest first, that gives back its room when a crowd that slept in many batches has woken.
    using Alarms = std::vector<Alarm>;

    /// This frame's batch for a wait, found by the wait's bits alone.
    struct OpenBatch {
        Wait wait;
        std::uint32_t last = endOfBatch;
        /// The frame in which it was opened; a batch of an earlier frame is closed.
        long frame = -1;

        bool holds(Wait other) const { return wait.duration == other.duration && wait.realTime == other.realTime; }
    };
    /// A wait that finds its place taken by another opens a batch of its own. Routines that wake at the same moment
    /// still wake in the order in which they fell asleep, so that costs nothing but a queue entry.
    static constexpr std::size_t openBatchPlaces = 64;

    /// Puts the routine that is running to sleep; `innermost` is where it will go on.
    void suspend(std::coroutine_handle<> innermost, Wait wait);
    void sleepOneFrame();
    /// Chains the running task into a batch.
    void join(OpenBatch& open, Task& task);
    /// Sleeps for a wait that the last routine to wait did not share. Out of line, so that the usual wait, which joins
    /// the batch of the one before it, costs no more than it must.
    [[gnu::noinline]] void waitOtherwise(Wait wait);
    /// Resumes a running routine while `resuming` is this scheduler. It does not restore the routine that ran before,
    /// since only a resume from within a routine has one.
    void run(std::uint32_t slot);
    /// For a routine that has ended or been stopped after it came back from a resume.
    void end(std::uint32_t slot);
    OpenBatch& openBatchFor(Wait wait);
    void wake(Alarms& alarms, double now);
    void warmUpAhead(std::size_t position) const;

    /// The place of the walk that goes furthest ahead through this frame's woken batches.
    struct Lead {
        std::size_t batch;
        std::uint32_t slot;
    };
    /// On to the next routine, past the end of a batch to the first routine of the next; `endOfBatch` after the last.
    /// The end of the batch passed is chained to that routine, so that the walks behind follow one chain.
    void advance(Lead& lead);
    void resumeWoken();
    void release(std::uint32_t slot);
    /// Gives the slot out again.
    void recycle(std::uint32_t slot);
    RoutineHandle handleOf(std::uint32_t slot) const;

    std::vector<Task> tasks_;
    std::vector<std::uint32_t> freeTasks_;
    /// The slot of the routine that is running, if one is.
    std::uint32_t executing_ = 0;

    std::array<OpenBatch, openBatchPlaces> openBatches_{};
    long frame_ = 0;
    /// Of this frame.
    OpenBatch* lastJoined_ = nullptr;
    Alarms gameAlarms_;
    Alarms realAlarms_;
    std::uint64_t alarmCount_ = 0;
    Handles nextFrame_;
    /// Those due this frame that waited for the next one: they run first.
    Handles due_;
    /// The first routines of the batches woken this frame, which run after those, in the order of waking.
    std::vector<std::uint32_t> woken_;
};

} // namespace korvanth
