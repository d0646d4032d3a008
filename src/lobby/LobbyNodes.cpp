/*
 * Plays two fixed effect files through the shared audio engine, whose effects volume governs both.
 */
#include "lobby/LobbyNodes.h"

#include "platform/audio/AudioEngine.h"

namespace gravenook {

void playClick() {
    gn::audio().playEffect("IE01.wav", false, 1.0f, 0.0f, 1.0f);
}

void playClose() {
    gn::audio().playEffect("IE02.wav", false, 1.0f, 0.0f, 1.0f);
}

}  // namespace gravenook
