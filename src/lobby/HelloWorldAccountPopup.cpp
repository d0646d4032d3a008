// The account popup: the e-mail and password boxes, sign-up, login and password reset.
#include "lobby/HelloWorld.h"

namespace gravenook {

// Not built yet: the lobby runs without the popup and its members stay empty.
void HelloWorld::initLoginPopup() {}

}  // namespace gravenook
