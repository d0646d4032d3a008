// The simple audio engine the screens call: one background music track and fire-and-forget
// sound effects. The volumes belong to the engine, not to a screen, so a mute set on the title
// or in the lobby holds for every scene after it.
#pragma once

#include <memory>
#include <string>

namespace gn {

// Identifies one playing effect; 0 means nothing was played.
using EffectId = unsigned;

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // Starts `file`, replacing whatever music plays (or is paused).
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    // Pause holds the position; resume continues a paused track and does nothing otherwise.
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // True while a track plays; false when stopped, paused or finished.
    virtual bool isBackgroundMusicPlaying() const = 0;
    // 0 (silent) to 1; values outside are clamped.
    virtual float backgroundMusicVolume() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    // pitch 1 is the recorded pitch, pan -1 left to 1 right, gain 0 to 1 (scaled by the
    // effects volume).
    virtual EffectId playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                                float pan = 0.0f, float gain = 1.0f) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual float effectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

// Clamps a volume or gain into 0..1 (a NaN reads as 0).
float clampUnit(float value);

// The installed engine; until a host or a test installs one, a silent engine.
AudioEngine& audio();
// Replaces the engine; returns the previous one (null when none was made yet).
std::unique_ptr<AudioEngine> installAudio(std::unique_ptr<AudioEngine> engine);

}  // namespace gn
