// How the platform part's native entry points reach the game. They run on the platform's own
// threads with one integer or boolean, where no engine object may be touched, so they either
// leave the value in the settings store (which takes writes from any thread) or hand a task to
// the engine thread, which runs it at the start of the next frame, even while the game is paused.
#pragma once

#include "platform/base/TaskQueue.h"

#include <functional>
#include <string_view>

namespace gn::bridge {

// Runs `task` on the engine thread at the start of the next frame. Safe from any thread.
void runOnEngineThread(TaskQueue::Task task);

// The same for an entry point's one argument: `handler(value)` runs on the engine thread.
void deliverInt(std::function<void(int)> handler, int value);
void deliverBool(std::function<void(bool)> handler, bool value);

// Writes `value` under `key` in the shared settings store and flushes, from any thread, so a
// result reported while no screen listens waits there, across restarts too, until a screen
// reads it. False when the flush failed.
[[nodiscard]] bool storeInt(std::string_view key, int value);
[[nodiscard]] bool storeBool(std::string_view key, bool value);

}  // namespace gn::bridge
