/*
 * Truncating division splits the time into whole seconds and hundredths: 83456 ms gives 83 s and
 * 45, printed "01:23:45".
 */
#include "shell/StopwatchText.h"

#include <cstdio>

namespace gravenook {

std::string stopwatchText(int milliseconds) {
    const int hundredths = (milliseconds / 10) % 100;
    const int totalSeconds = milliseconds / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", totalSeconds / 60, totalSeconds % 60, hundredths);
    return text;
}

}  // namespace gravenook
