#include "lobby/LobbyNodes.h"

#include "platform/audio/AudioEngine.h"
#include "platform/scene/Node.h"

namespace gravenook {

void playClick() {
    gn::audio().playEffect("IE01.wav", false, 1.0f, 0.0f, 1.0f);
}

void playClose() {
    gn::audio().playEffect("IE02.wav", false, 1.0f, 0.0f, 1.0f);
}

bool isShown(const gn::Node* node) {
    return node && node->isVisible();
}

}  // namespace gravenook
