/*
 * Queues closures under a mutex and runs them in batches, with two separate queues shared by the
 * whole program.
 */
#include "platform/base/TaskQueue.h"

namespace gn {

void TaskQueue::post(Task task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

std::size_t TaskQueue::drain() {
    std::vector<Task> running;
    {
        std::lock_guard lock(mutex_);
        // Takes the batch and drops the lock before running it, so a task can post without
        // deadlocking.
        running.swap(tasks_);
    }
    for (Task& task : running) task();
    return running.size();
}

std::size_t TaskQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

void TaskQueue::clear() {
    std::lock_guard lock(mutex_);
    tasks_.clear();
}

TaskQueue& engineThreadTasks() {
    static TaskQueue queue;
    return queue;
}

TaskQueue& asyncCompletions() {
    static TaskQueue queue;
    return queue;
}

}  // namespace gn
