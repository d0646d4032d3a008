// Where the online account keeps its state on the device. The password and the session token
// are secrets: they live in the protected store only, never in the plain settings or the log.
#pragma once

#include "shell/SettingsKeys.h"  // the account's plain keys: kLoginKey, kEmailKey, kObjectIdKey

#include <string_view>

namespace gravenook {

inline constexpr std::string_view kPasswordName = "Ps";      // protected (an old game kept it plain)
inline constexpr std::string_view kSessionName = "Session";  // protected

// The status line's fixed texts.
inline constexpr std::string_view kNoConnectionText = "Internet Fail";
inline constexpr std::string_view kLoginSentText = "Login.....";
inline constexpr const char* kActiveAtBuildFormat = "ID : %s \nAuto Save Online";
inline constexpr const char* kActiveAfterSaveFormat = "ID : %s\nAuto Save Online";

}  // namespace gravenook
