#include "platform/bridge/PlatformBridge.h"

#include "platform/store/SettingsStore.h"

#include <utility>

namespace gn::bridge {

void runOnEngineThread(TaskQueue::Task task) {
    if (task) engineThreadTasks().post(std::move(task));
}

void deliverInt(std::function<void(int)> handler, int value) {
    if (!handler) return;
    runOnEngineThread([handler = std::move(handler), value] { handler(value); });
}

void deliverBool(std::function<void(bool)> handler, bool value) {
    if (!handler) return;
    runOnEngineThread([handler = std::move(handler), value] { handler(value); });
}

// The shared store is installed once at start-up, before any entry point can run, and is
// itself safe to use from several threads.
bool storeInt(std::string_view key, int value) {
    SettingsStore& store = settings();
    store.setInt(key, value);
    return store.flush();
}

bool storeBool(std::string_view key, bool value) {
    SettingsStore& store = settings();
    store.setBool(key, value);
    return store.flush();
}

}  // namespace gn::bridge
