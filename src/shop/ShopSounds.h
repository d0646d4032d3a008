// The shop's interface sounds, each played once as an effect at pitch 1, pan 0 and gain 1.
#pragma once

#include "platform/audio/AudioEngine.h"

namespace gravenook {

enum class ShopSound {
    Click,     // touch, open, confirm
    Close,     // back, close, no
    Upgraded,  // an upgrade or an ability level bought
    LevelUp,   // a servant's level up
    Roulette,  // a roulette started
    Chosen,    // a shop entry chosen
    Paid,      // a confirmed purchase or a grant
    Refused,   // not enough to pay
};

struct ShopSoundFile {
    ShopSound sound;
    const char* file;
};

inline constexpr ShopSoundFile kShopSoundFiles[]{
    {ShopSound::Click, "IE01.wav"},   {ShopSound::Close, "IE02.wav"},    {ShopSound::Upgraded, "IE06.wav"},
    {ShopSound::LevelUp, "IE07.wav"}, {ShopSound::Roulette, "IE08.wav"}, {ShopSound::Chosen, "IE13.wav"},
    {ShopSound::Paid, "IE14.wav"},    {ShopSound::Refused, "IE15.wav"},
};

inline void playShopSound(ShopSound sound) {
    for (const ShopSoundFile& row : kShopSoundFiles) {
        if (row.sound == sound) (void)gn::audio().playEffect(row.file, false, 1.0f, 0.0f, 1.0f);
    }
}

}  // namespace gravenook
