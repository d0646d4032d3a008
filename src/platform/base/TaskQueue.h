// Work handed to the engine thread. Other threads (the HTTP worker, the texture loader, the
// platform part's entry points) post closures; the director drains the queues at the start of
// every frame, on the engine thread, in the order they were posted.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace gn {

class TaskQueue {
public:
    using Task = std::function<void()>;

    // Safe from any thread.
    void post(Task task);
    // Runs every task posted before the call, in order. Tasks posted while draining wait for
    // the next drain, so a task that posts again cannot starve the frame. Engine thread only.
    std::size_t drain();
    std::size_t pending() const;
    // Drops every pending task without running it (tests, shutdown).
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
};

// Drained at the start of every frame, even while the director is paused: platform bridge calls.
TaskQueue& engineThreadTasks();
// Drained at the start of every frame unless the director is paused: asynchronous completions
// (texture loads, HTTP replies, service callbacks).
TaskQueue& asyncCompletions();

}  // namespace gn
