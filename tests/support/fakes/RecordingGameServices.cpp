/*
 * Records sign-in and sign-out, and keeps the flag isSignedIn() falls back on when no answer is
 * scripted.
 */
#include "support/fakes/RecordingGameServices.h"

namespace gn {

void RecordingGameServices::signIn() {
    signedIn_ = true;
    calls_.push_back({Call::Kind::SignIn, {}, 0});
}

void RecordingGameServices::signOut() {
    signedIn_ = false;
    calls_.push_back({Call::Kind::SignOut, {}, 0});
}

}  // namespace gn
