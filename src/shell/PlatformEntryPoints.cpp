/*
 * Turns each report from the platform part into one integer written under a settings key and
 * flushed. The three purchase functions share a single key, so a reader cannot tell which of them
 * reported, and a second result arriving before the first is read replaces it. Free rewards have
 * their own key and leave a waiting purchase result alone.
 */
#include "shell/PlatformEntryPoints.h"

#include "platform/base/Log.h"
#include "platform/bridge/PlatformBridge.h"

#include <string>

namespace gravenook {

void postPlatformResult(std::string_view key, int value) {
    const std::string text = std::to_string(value);
    gn::engineLog("SET = %s", text.c_str());
    // A failed store is only logged: the caller gets no result back and nothing retries.
    if (!gn::bridge::storeInt(key, value)) {
        gn::engineLog("SET: flush failed for %.*s", static_cast<int>(key.size()), key.data());
    }
}

}  // namespace gravenook

extern "C" {

void Java_com_riruvevuvez_android_InApp_InAppPurchaseStudy_getawesomeCppFunction(void*, void*,
                                                                                 std::int32_t value) {
    gravenook::postPlatformResult(gravenook::kPurchaseMailboxKey, value);
}

void Java_com_riruvevuvez_android_InApp_InAppPurchaseStudy_mainawesomeCppFunction(void*, void*,
                                                                                  std::int32_t value) {
    gravenook::postPlatformResult(gravenook::kPurchaseMailboxKey, value);
}

void Java_com_riruvevuvez_android_InApp_InAppPurchaseStudy_awesomeCppFunction(void*, void*,
                                                                              std::int32_t value) {
    gravenook::postPlatformResult(gravenook::kPurchaseMailboxKey, value);
}

void Java_com_riruvevuvez_android_FrameworkFunctions_freeRewardCppFunction(void*, void*, std::int32_t value) {
    gravenook::postPlatformResult(gravenook::kFreeRewardMailboxKey, value);
}

}  // extern "C"
