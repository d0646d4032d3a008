// The online account: sign-up, login and password reset, and the cloud save of the whole
// progress while the account is active.
#include "lobby/HelloWorld.h"
#include "platform/base/Log.h"

namespace gravenook {

// Not built yet: the account buttons are only logged.
void HelloWorld::loginCallback(int tag) {
    gn::engineLog("loginCallback = %d", tag);
}

// Not built yet: no login is sent, and the log says so.
void HelloWorld::setLoginData() {
    gn::engineLog("HelloWorld: automatic login not sent, the online account is not built yet");
}

// Not built yet: nothing is sent, and the log says so.
void HelloWorld::SaveData() {
    gn::engineLog("HelloWorld: online save not sent, the online account is not built yet");
}

}  // namespace gravenook
