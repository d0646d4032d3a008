// The desktop audio engine on SDL2_mixer. The mixer library and the audio device are opened at
// the first sound that would be heard (music or an effect played at a volume above zero, or the
// music volume raised while a track is held), so a run with the sound off never loads them.
// When neither opens it writes one log line and carries on muted, keeping the same state as a
// silent engine, so the game never fails for want of sound.
#pragma once

#include "platform/audio/AudioEngine.h"
#include "platform/audio/SilentAudioEngine.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _Mix_Music;
struct Mix_Chunk;

namespace gn {

struct MixerFunctions;

class SdlAudioEngine final : public AudioEngine {
public:
    static constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";

    // Turns a file name the game passes ("BGM001.ogg") into a path to open.
    using PathResolver = std::function<std::string(const std::string& file)>;

    // `libraryFile` is the mixer library opened at the first sound (tests name one that is not
    // there).
    explicit SdlAudioEngine(PathResolver resolve = nullptr, std::string libraryFile = kLibraryFile);
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    // True once the mixer plays on a device; false before the first sound and when muted.
    bool hasDevice() const { return device_ == Device::Open; }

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
    enum class Device { NotTried, Open, Muted };
    struct Channel {
        EffectId effect = 0;  // the effect this mixer channel plays, 0 when free
        float gain = 1.0f;
    };

    // Opens the mixer and the device on the first call; true while they are open.
    bool open();
    // Starts the held track on the mixer, paused when the state has it paused.
    void startHeldMusic();
    std::string resolve(const std::string& file) const;
    Mix_Chunk* chunk(const std::string& file);
    void applyChannelVolume(int channel);

    PathResolver resolver_;
    std::string libraryFile_;
    std::unique_ptr<const MixerFunctions> mix_;  // while the device is open
    SilentAudioEngine state_;                    // volumes and music state, also what runs when muted
    Device device_ = Device::NotTried;
    _Mix_Music* music_ = nullptr;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // decoded effects, kept for reuse
    std::vector<Channel> channels_;
    EffectId lastEffect_ = 0;
};

}  // namespace gn
