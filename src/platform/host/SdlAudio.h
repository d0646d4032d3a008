// The desktop audio engine on SDL2_mixer. When no audio device opens it writes one log line
// and carries on muted, keeping the same state as a silent engine, so the game never fails
// for want of sound.
#pragma once

#include "platform/audio/AudioEngine.h"
#include "platform/audio/SilentAudioEngine.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

struct _Mix_Music;
struct Mix_Chunk;

namespace gn {

class SdlAudioEngine final : public AudioEngine {
public:
    // Turns a file name the game passes ("BGM001.ogg") into a path to open.
    using PathResolver = std::function<std::string(const std::string& file)>;

    explicit SdlAudioEngine(PathResolver resolve = nullptr);
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    // False when the engine runs muted.
    bool hasDevice() const { return open_; }

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    float backgroundMusicVolume() const override { return state_.backgroundMusicVolume(); }
    void setBackgroundMusicVolume(float volume) override;

    // SDL_mixer has no pitch control: effects play at their recorded pitch.
    EffectId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(EffectId id) override;
    float effectsVolume() const override { return state_.effectsVolume(); }
    void setEffectsVolume(float volume) override;

private:
    struct Channel {
        EffectId effect = 0;  // the effect this mixer channel plays, 0 when free
        float gain = 1.0f;
    };

    std::string resolve(const std::string& file) const;
    Mix_Chunk* chunk(const std::string& file);
    void applyChannelVolume(int channel);

    PathResolver resolver_;
    SilentAudioEngine state_;  // volumes and music state, also what runs when muted
    bool open_ = false;
    _Mix_Music* music_ = nullptr;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // decoded effects, kept for reuse
    std::vector<Channel> channels_;
    EffectId lastEffect_ = 0;
};

}  // namespace gn
