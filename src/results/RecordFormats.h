// How the records screen writes its figures: scores with their thousands marked, and the play
// time as hours, minutes and seconds.
#pragma once

#include <string>

namespace gravenook {

// The decimal digits with a comma before every group of three counted from the right:
// "999", "1,000", "123,456,789"; a negative figure keeps its sign in front.
[[nodiscard]] std::string groupedDigits(int value);

// "%02d : %02d : %02d" of the hours, minutes and seconds in `seconds`; the hours keep growing
// past 99 and have no days field.
[[nodiscard]] std::string playTimeText(int seconds);

}  // namespace gravenook
