// Native entry points the app's platform part calls with a purchase, free-reward or video result.
//
// They run on the platform's own thread. Each result entry point only drops the number into a
// mailbox, a plain settings key, and flushes; the screens read and clear the mailbox later on the
// engine thread. The settings store is safe across threads, so no hand-over is needed.
#pragma once

#include "shell/SettingsKeys.h"  // the mailboxes' keys: kPurchaseMailboxKey, kFreeRewardMailboxKey

#include <cstdint>
#include <string_view>

namespace gravenook {

// What every entry point does: logs "SET = <value>", writes the value as an integer under
// `key` and flushes. Safe from any thread. The shop's own purchase entry point uses it too.
void postPlatformResult(std::string_view key, int value);

}  // namespace gravenook

// The exported names the platform part binds to. The environment and the calling object are
// opaque here and never used.
extern "C" {
void Java_com_riruvevuvez_android_InApp_InAppPurchaseStudy_getawesomeCppFunction(void* environment,
                                                                                 void* caller,
                                                                                 std::int32_t value);
void Java_com_riruvevuvez_android_InApp_InAppPurchaseStudy_mainawesomeCppFunction(void* environment,
                                                                                  void* caller,
                                                                                  std::int32_t value);
// The shop's name for the same report.
void Java_com_riruvevuvez_android_InApp_InAppPurchaseStudy_awesomeCppFunction(void* environment, void* caller,
                                                                              std::int32_t value);
// The platform part's framework-functions class declares this native method.
void Java_com_riruvevuvez_android_FrameworkFunctions_freeRewardCppFunction(void* environment, void* caller,
                                                                           std::int32_t value);
// The report of a watched placement video: a native method of the platform part's video plug-in,
// with one flag. It touches no engine object: the lobby's free-video code, which defines it,
// hands the music and the free-reward code to the engine thread.
void Java_com_riruvevuvez_android_VideoPlugin_videoAdFinishedCppFunction(void* environment, void* caller,
                                                                         bool watched);
}
