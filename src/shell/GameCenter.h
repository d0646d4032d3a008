// The game-services wrapper every reporting screen shares. One call folds the choice between
// unlocking and incrementing an achievement, and nothing is sent while the calling screen
// treats the player as signed out (each screen passes its own gb_signIn):
//   void GameCenterAct(const char* id, int n) { gameCenterAct(gb_signIn, id, n); }
//   void GameCenterScore(const char* id, int value) { gameCenterScore(gb_signIn, id, value); }
#pragma once

namespace gravenook {

// The amount callers pass to unlock an achievement outright; any amount of -9 or more is an
// increment by that many steps, passed on unchanged.
inline constexpr int kUnlockAchievement = -10;
inline constexpr int kLowestIncrement = -9;

// Unlocks `id` when `amount` is below kLowestIncrement, else increments it by `amount`.
// Fire and forget: nothing comes back, nothing is queued while signed out.
void gameCenterAct(bool signedIn, const char* id, int amount);
// Submits `value` to the leaderboard `id`.
void gameCenterScore(bool signedIn, const char* id, int value);

}  // namespace gravenook
