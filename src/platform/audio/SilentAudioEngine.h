// An audio engine that plays nothing but keeps the state a real one would: which track is
// current, playing or paused, the volumes and the effect ids. Used where there is no sound
// device, and as the base of the recording fake.
#pragma once

#include "platform/audio/AudioEngine.h"

#include <string>

namespace gn {

class SilentAudioEngine : public AudioEngine {
public:
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return music_ == MusicState::Playing; }
    float backgroundMusicVolume() const override { return musicVolume_; }
    void setBackgroundMusicVolume(float volume) override { musicVolume_ = clampUnit(volume); }

    EffectId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(EffectId id) override;
    float effectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float volume) override { effectsVolume_ = clampUnit(volume); }

    // The current track ("" after a stop) and whether it loops.
    const std::string& currentMusic() const { return musicFile_; }
    bool musicLoops() const { return musicLoop_; }
    bool isBackgroundMusicPaused() const { return music_ == MusicState::Paused; }

private:
    enum class MusicState { Stopped, Playing, Paused };

    MusicState music_ = MusicState::Stopped;
    std::string musicFile_;
    bool musicLoop_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    EffectId lastEffect_ = 0;
};

}  // namespace gn
