// Numbered frame names and the endless frame loops built from them (spinners, blinking slots),
// which every screen's art uses the same way.
#pragma once

#include <string>
#include <vector>

namespace gn {
class Action;
}

namespace gravenook {

// "pattern" with one integer, as the screens name numbered images ("Play_X%d.png").
std::string numbered(const char* pattern, int value);

// The names `pattern` % first..last, in order ("Dust_%02d.png", 1, 4: "Dust_01.png" .. "Dust_04.png").
std::vector<std::string> frameNames(const char* pattern, int first, int last);

// An endless animation through the frames `pattern` % first..last, `secondsPerFrame` each;
// frames missing from the cache are left out. Null when none of them is cached.
gn::Action* loopingFrames(const char* pattern, int first, int last, float secondsPerFrame);

}  // namespace gravenook
