// How the game writes a time-attack time: minutes, seconds and hundredths, the same on the
// battle's clock and on the result screen.
#pragma once

#include <string>

namespace gravenook {

// A time in milliseconds as minutes, seconds and hundredths ("01:23:45"); the thousandths are
// cut and there is no hours field, so an hour or more shows minutes above 59.
std::string stopwatchText(int milliseconds);

}  // namespace gravenook
