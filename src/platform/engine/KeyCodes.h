// The key codes the game compares against. Values are the ones the platform reports; any other
// key arrives as its raw number cast to KeyCode.
#pragma once

namespace gn {

enum class KeyCode : int {
    Back = 6,  // the device's back key (Escape on the desktop)
    Space = 59,
    C = 126,
    X = 147,
    Z = 149,
};

}  // namespace gn
