// Holds the started routines and resumes those whose wait is over. Routines that begin the same wait in the same frame
// sleep as one batch, so thousands of bullets cost a handful of queue entries, and nothing at all while they sleep.
#pragma once

#include "engine/scene/world.h"
#include "engine/time/routine.h"

#include <queue>

namespace korvanth {

class Scheduler : public Service {
public:
    /// `owner` must stop the routine before it is destroyed.
    RoutineHandle adopt(Routine routine, const Component& owner);
    /// Runs the routine up to its next wait.
    void resume(RoutineHandle handle);
    void stop(RoutineHandle handle);
    bool isRunning(RoutineHandle handle) const;

    /// Puts the routine that is running to sleep; `innermost` is where it will go on.
    void suspend(std::coroutine_handle<> innermost, Wait wait);

    void beginFrame() override;
    void resumeDue();

private:
    using Batch = std::vector<RoutineHandle>;

    struct Task {
        Routine routine;
        std::coroutine_handle<> innermost;
        const Component* owner = nullptr;
        std::uint32_t generation = 1;
        bool executing = false;
        bool stopped = false;
    };

    struct Alarm {
        double time;
        /// Keeps batches that wake together in the order in which they fell asleep.
        std::uint64_t order;
        std::size_t batch;

        bool operator>(const Alarm& other) const {
            return time != other.time ? time > other.time : order > other.order;
        }
    };
    using Alarms = std::priority_queue<Alarm, std::vector<Alarm>, std::greater<>>;

    struct OpenBatch {
        Wait wait;
        std::size_t batch;
    };

    Batch& batchFor(Wait wait);
    /// Starts this frame's batch for the wait, and returns its number.
    std::size_t openBatch(Wait wait);
    void wake(Alarms& alarms, double now);
    void warmUpAhead(std::size_t position) const;
    void release(std::uint32_t slot);

    std::vector<Task> tasks_;
    std::vector<std::uint32_t> freeTasks_;
    RoutineHandle executing_;

    std::vector<Batch> batches_;
    std::vector<std::size_t> freeBatches_;
    std::vector<OpenBatch> openBatches_;
    Alarms gameAlarms_;
    Alarms realAlarms_;
    std::uint64_t alarmCount_ = 0;
    Batch nextFrame_;
    Batch due_;
};

} // namespace korvanth
