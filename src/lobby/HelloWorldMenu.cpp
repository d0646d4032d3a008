// The lobby's menu handler: every button of the lobby and its popups passes its tag here.
#include "lobby/HelloWorld.h"
#include "platform/base/Log.h"

namespace gravenook {

// The lobby's navigation is not built yet: a press is only logged, so every button shows that
// it reaches the handler with its tag.
void HelloWorld::menuCallback(int tag) {
    gn::engineLog("menuCallback = %d", tag);
}

}  // namespace gravenook
