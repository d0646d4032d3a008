/*
 * Forwards achievement and score reports to the game services, dropping them when the player is
 * signed out or the id is null.
 */
#include "shell/GameCenter.h"

#include "platform/services/GameServices.h"

namespace gravenook {

void gameCenterAct(bool signedIn, const char* id, int amount) {
    if (!signedIn || id == nullptr) return;
    // So -10 unlocks, while -9 is still sent as an increment.
    if (amount < kLowestIncrement) {
        gn::gameServices().unlockAchievement(id);
    } else {
        gn::gameServices().incrementAchievement(id, amount);
    }
}

void gameCenterScore(bool signedIn, const char* id, int value) {
    if (!signedIn || id == nullptr) return;
    gn::gameServices().submitScore(id, value);
}

}  // namespace gravenook
