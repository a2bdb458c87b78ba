/*
 * Leads the player through a fixed chain of tasks, one at a time. The saved index of the last
 * claimed task picks the current one, and a counter in the save is measured against its goal. A
 * change of that counter refreshes the row; a claim resets the counter, saves and loads the next
 * task. Nothing is loaded before the save is ready.
 */
#include "games/restaurant/task_page.h"

#include "core/save_manager.h"
#include "engine/scene/schema.h"
#include "engine/system/log.h"
#include "games/restaurant/restaurant_names.h"

namespace korvanth {
namespace {

// The leading 0 only holds the place of the index, which buildChain fills in.
TaskData serve(int customers, int reward) {
    return {0, Counters::servedCurrent, customers, fmt::format("{}名客人完成用餐", customers), reward};
}

TaskData upgrade(int reward) {
    return {0, Counters::upgradesCurrent, 1, "完成任意一项升级", reward};
}

std::vector<TaskData> buildChain() {
    std::vector<TaskData> chain{serve(3, 3), serve(6, 5), upgrade(5), serve(4, 4), upgrade(6),
                                serve(5, 4), serve(8, 6), upgrade(6), serve(3, 4), serve(10, 8),
                                upgrade(6),  serve(6, 6), serve(3, 4)};
    // A claim writes this position to the save, so inserting or reordering tasks changes where an
    // existing save stands in the chain.
    for (int index = 0; TaskData & task : chain)
        task.index = index++;
    return chain;
}

Save& save() {
    return SaveManager::Instance->loadedSaveData;
}

} // namespace

void TaskPage::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, taskItem, currentTaskIndex);
}

void TaskPage::onCreate() {
    Instance = this;
    chain_ = buildChain();
    taskItem->confirmFinished.add(*this, [this] { goOnAfterClaim(); });
}

void TaskPage::start() {
    SaveManager::whenReady(*this, [this] {
        loadCurrentTask();
        save().statsModified.add(*this, [this](const std::string& name) { followCounter(name); });
    });
}

const TaskData* TaskPage::currentTask() const {
    // The chain has 13 tasks: 0 to 12 give a task, while 13, reached by claiming the last one,
    // gives null.
    return currentTaskIndex >= 0 && currentTaskIndex < std::ssize(chain_) ? &chain_[currentTaskIndex] : nullptr;
}

void TaskPage::loadCurrentTask() {
    // A saved 4 means that task 4 was claimed, so task 5 comes up. Past the end the row is not
    // updated any more.
    currentTaskIndex = save().lastCompletedTaskIndex + 1;
    if (const TaskData* task = currentTask())
        updateTask(*task);
}

void TaskPage::updateTask(const TaskData& task) {
    taskItem->taskData = task;
    taskItem->rewardCoinAmount = task.rewardCoinAmount;
    const int count = save().getStatsInt(task.statKey);
    const std::string progress = fmt::format("{0}/{1}", count, task.statValue);
    Log::info("{}: {}", task.statKey, progress);
    // The count may pass the goal: 7 guests for a goal of 6 read "7/6" and count as finished.
    taskItem->setFinished(count >= task.statValue);
    taskItem->showProgress(progress);
}

void TaskPage::followCounter(const std::string& name) {
    if (const TaskData* task = currentTask(); task && task->statKey == name)
        updateTask(*task);
}

// Only the claimed task's counter starts again: guests served during an upgrade task count towards the next one.
void TaskPage::goOnAfterClaim() {
    // Reset before the next task is loaded, since that may use the same counter: after the task of
    // 3 guests, the one of 6 would otherwise open at 3/6.
    save().statsInt[taskItem->taskData.statKey] = 0;
    SaveManager::Instance->SaveGame(1);
    loadCurrentTask();
}

} // namespace korvanth
