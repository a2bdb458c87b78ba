// The restaurant's chain of tasks, shown one at a time. The save holds the position in it and the counters.
#pragma once

#include "games/restaurant/task.h"

namespace korvanth {

class TaskPage : public Component {
public:
    static inline Ref<TaskPage> Instance;

    Ref<Task> taskItem;
    /// Lies past the end of the chain once every task has been claimed.
    int currentTaskIndex = 0;

    void describe(Schema& schema) override;
    void onCreate() override;
    void start() override;

    void loadCurrentTask();
    void updateTask(const TaskData& task);

private:
    /// Null past the end of the chain.
    const TaskData* currentTask() const;
    void followCounter(const std::string& name);
    void goOnAfterClaim();

    std::vector<TaskData> chain_;
};

} // namespace korvanth
