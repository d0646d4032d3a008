// The hero video viewer: an embedded web view over the lobby, opened from the info panel.
#include "lobby/HelloWorld.h"

namespace gravenook {

// Not built yet: the lobby runs without the viewer and gp_webView stays empty.
void HelloWorld::initVideoView() {}

}  // namespace gravenook
