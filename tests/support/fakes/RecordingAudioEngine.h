// The audio engine for tests: behaves like the silent engine and keeps every call in order.
#pragma once

#include "platform/audio/SilentAudioEngine.h"

#include <string>
#include <vector>

namespace gn {

struct AudioCall {
    enum class Kind {
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume,
        PlayEffect,
        StopEffect,
        EffectsVolume
    };
    Kind kind = Kind::PlayMusic;
    std::string file;
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    float volume = 0.0f;  // the volume as asked (before clamping)
    EffectId effect = 0;  // returned by PlayEffect, given to StopEffect
};

class RecordingAudioEngine final : public SilentAudioEngine {
public:
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    EffectId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(EffectId id) override;
    void setEffectsVolume(float volume) override;

    const std::vector<AudioCall>& calls() const { return calls_; }
    // The files of every effect played, in order.
    std::vector<std::string> effectsPlayed() const;
    void clearCalls() { calls_.clear(); }

private:
    std::vector<AudioCall> calls_;
};

}  // namespace gn
