// The free-video rewards: three slots, each resting for its cooldown after a watched video,
// counted down every second.
#include "lobby/HelloWorld.h"
#include "platform/base/Log.h"
#include "platform/scene/Sprite.h"

#include <cstddef>

namespace gravenook {

// One second off every cooldown; a slot at 0 or below is ready and shows the notice badge.
// The slots' captions come with the free-video rows.
void HelloWorld::freeVidioTime(float /*elapsed*/) {
    static constexpr const char* kLogLines[] = {"freeVidioTime1 = %d", "freeVidioTime2 = %d",
                                                "freeVidioTime3 = %d"};
    for (std::size_t slot = 0; slot < gi_time_second.size(); ++slot) {
        gi_time_second[slot] -= 1;
        gn::engineLog(kLogLines[slot], gi_time_second[slot]);
    }
    for (int left : gi_time_second) {
        if (left <= 0 && gp_freeNotice) gp_freeNotice->setVisible(true);
    }
}

}  // namespace gravenook
