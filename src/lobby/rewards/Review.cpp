// The review request: shown after a few good battles, with a reward for going to the store page.
#include "lobby/HelloWorld.h"

namespace gravenook {

// Not built yet: a review pays nothing.
void HelloWorld::getReviewReward() {}

}  // namespace gravenook
