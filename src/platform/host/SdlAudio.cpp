/*
 * Plays music and sound effects through an SDL2_mixer library that is loaded at run time. Volumes
 * and music state go into state_ first, whether or not a device is open, and are then passed to
 * the mixer when there is one. The open method makes one attempt and leaves the engine either open
 * or muted for good; on success it applies the held volume and starts the held track. Effects are
 * decoded once into a cache and tracked by mixer channel, so that volume changes and stops reach
 * the right sound.
 */
#include "platform/host/SdlAudio.h"

#include "platform/base/Log.h"
#include "platform/base/SharedLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace gn {

// The SDL2_mixer functions the engine calls, each bound by name from the loaded library:
// `mix_->PlayMusic(...)` calls Mix_PlayMusic.
#define GN_MIXER_FUNCTIONS(X, prefix) \
    X(prefix, OpenAudio)              \
    X(prefix, CloseAudio)             \
    X(prefix, Init)                   \
    X(prefix, Quit)                   \
    X(prefix, AllocateChannels)       \
    X(prefix, LoadMUS)                \
    X(prefix, FreeMusic)              \
    X(prefix, PlayMusic)              \
    X(prefix, HaltMusic)              \
    X(prefix, PauseMusic)             \
    X(prefix, ResumeMusic)            \
    X(prefix, PlayingMusic)           \
    X(prefix, PausedMusic)            \
    X(prefix, VolumeMusic)            \
    X(prefix, LoadWAV)                \
    X(prefix, FreeChunk)              \
    X(prefix, PlayChannel)            \
    X(prefix, HaltChannel)            \
    X(prefix, Playing)                \
    X(prefix, Volume)                 \
    X(prefix, SetPanning)

// Built from the same list that bindMixer walks, so a function added to the list is both declared
// here and bound there.
struct MixerFunctions {
    GN_MIXER_FUNCTIONS(GN_LIBRARY_FUNCTION, Mix_)
};

namespace {

constexpr int kSampleRateHz = 44100;
constexpr int kChannelsStereo = 2;
// Counted in sample frames: 1024 at 44100 Hz is about 23 ms of sound per buffer.
constexpr int kBufferSamples = 1024;
constexpr int kMixerChannels = 32;

// Maps a 0 to 1 volume onto the mixer's integer scale, rounded to nearest: 0.5 of 128 gives 64.
int mixerVolume(float unit) {
    return static_cast<int>(std::lround(clampUnit(unit) * MIX_MAX_VOLUME));
}

bool bindMixer(SharedLibrary& library, MixerFunctions& functions) {
    return true GN_MIXER_FUNCTIONS(GN_BIND_LIBRARY_FUNCTION, Mix_);
}

}  // namespace

SdlAudioEngine::SdlAudioEngine(PathResolver resolve, std::string libraryFile)
    : resolver_(std::move(resolve)), libraryFile_(std::move(libraryFile)) {}

// Playback is halted before the music and chunks it reads are freed, and the device closes after
// that. Without an open device there is nothing to undo: mix_ is set only on success, and a failed
// open releases what it started.
SdlAudioEngine::~SdlAudioEngine() {
    if (!hasDevice()) return;
    mix_->HaltChannel(-1);
    mix_->HaltMusic();
    if (music_) mix_->FreeMusic(music_);
    for (auto& [file, chunk] : chunks_) {
        if (chunk) mix_->FreeChunk(chunk);
    }
    mix_->CloseAudio();
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioEngine::open() {
    if (device_ != Device::NotTried) return hasDevice();
    // Marked muted before anything is tried, so each early return below leaves that state and
    // later calls neither retry nor log again.
    device_ = Device::Muted;
    std::string error;
    std::unique_ptr<const MixerFunctions> mix = loadFunctions(libraryFile_, error, &bindMixer);
    if (!mix) {
        engineLog("audio: cannot load %s (%s), running muted", libraryFile_.c_str(), error.c_str());
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engineLog("audio: no audio device (%s), running muted", SDL_GetError());
        return false;
    }
    if (mix->OpenAudio(kSampleRateHz, MIX_DEFAULT_FORMAT, kChannelsStereo, kBufferSamples) != 0) {
        engineLog("audio: no audio device (%s), running muted", SDL_GetError());
        // The destructor skips its cleanup unless the device is open, so the subsystem started
        // above has to be shut down here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mix->Init(MIX_INIT_OGG);
    mix_ = std::move(mix);
    device_ = Device::Open;
    // Sized by the number of channels the mixer reports, so an index into channels_ is the mixer's
    // own channel number.
    channels_.resize(static_cast<std::size_t>(mix_->AllocateChannels(kMixerChannels)));
    // Volumes set before the device opened reached only state_, so the music volume is applied
    // now, before the held track starts.
    mix_->VolumeMusic(mixerVolume(state_.backgroundMusicVolume()));
    startHeldMusic();
    return true;
}

std::string SdlAudioEngine::resolve(const std::string& file) const {
    return resolver_ ? resolver_(file) : file;
}

// Needs mix_ to be set. The old track is halted and freed first, so at most one is loaded; when
// the state neither plays nor pauses music, none is loaded afterwards.
void SdlAudioEngine::startHeldMusic() {
    mix_->HaltMusic();
    if (music_) mix_->FreeMusic(music_);
    music_ = nullptr;
    const bool paused = state_.isBackgroundMusicPaused();
    if (!state_.isBackgroundMusicPlaying() && !paused) return;
    const std::string file = state_.currentMusic();
    music_ = mix_->LoadMUS(resolve(file).c_str());
    if (!music_) {
        engineLog("audio: cannot play music %s (%s)", file.c_str(), SDL_GetError());
        // Clears the held track, so the state does not go on reporting music that could not be
        // loaded.
        state_.stopBackgroundMusic();
        return;
    }
    // For music, -1 repeats without end and 1 plays the track once. A paused track is started and
    // then paused, which gives a later resume something to continue.
    mix_->PlayMusic(music_, state_.musicLoops() ? -1 : 1);
    if (paused) mix_->PauseMusic();
}

void SdlAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // Recorded first, because startHeldMusic, called here or from open, reads the file and loop
    // setting from the state. At volume zero the track is only held, until
    // setBackgroundMusicVolume raises the volume.
    state_.playBackgroundMusic(file, loop);
    // Opening starts the held track itself.
    if (hasDevice()) {
        startHeldMusic();
    } else if (state_.backgroundMusicVolume() > 0.0f) {
        open();
    }
}

void SdlAudioEngine::stopBackgroundMusic() {
    state_.stopBackgroundMusic();
    if (hasDevice()) mix_->HaltMusic();
}

void SdlAudioEngine::pauseBackgroundMusic() {
    state_.pauseBackgroundMusic();
    if (hasDevice()) mix_->PauseMusic();
}

void SdlAudioEngine::resumeBackgroundMusic() {
    state_.resumeBackgroundMusic();
    if (hasDevice()) mix_->ResumeMusic();
}

bool SdlAudioEngine::isBackgroundMusicPlaying() const {
    // The mixer counts paused music as playing, so the pause is checked separately.
    if (!hasDevice()) return state_.isBackgroundMusicPlaying();
    // A track played once ends by itself; the mixer knows when.
    return state_.isBackgroundMusicPlaying() && mix_->PlayingMusic() != 0 && mix_->PausedMusic() == 0;
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
    state_.setBackgroundMusicVolume(volume);
    // A paused track counts as held too: raising the volume opens the device and leaves the track
    // loaded but paused.
    const bool held = state_.isBackgroundMusicPlaying() || state_.isBackgroundMusicPaused();
    if (!hasDevice() && held && state_.backgroundMusicVolume() > 0.0f) open();
    if (hasDevice()) mix_->VolumeMusic(mixerVolume(state_.backgroundMusicVolume()));
}

// Needs an open device. Entries are keyed by the name the game passes, not the resolved path, and
// the cache owns the chunk until the destructor frees it. A null result means the file could not
// be loaded.
Mix_Chunk* SdlAudioEngine::chunk(const std::string& file) {
    auto found = chunks_.find(file);
    if (found != chunks_.end()) return found->second;
    Mix_Chunk* loaded = mix_->LoadWAV(resolve(file).c_str());
    if (!loaded) engineLog("audio: cannot play effect %s (%s)", file.c_str(), SDL_GetError());
    chunks_.emplace(file, loaded);  // a failed file is not retried every time
    return loaded;
}

void SdlAudioEngine::applyChannelVolume(int channel) {
    const Channel& c = channels_[static_cast<std::size_t>(channel)];
    // The effect's own gain and the overall effects volume multiply: 0.5 and 0.5 give 0.25, or 32
    // of 128.
    mix_->Volume(channel, mixerVolume(c.gain * state_.effectsVolume()));
}

EffectId SdlAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // An effect that could not be heard does not open the device for itself.
    const bool audible = state_.effectsVolume() > 0.0f && clampUnit(gain) > 0.0f;
    // With no device yet, open is called only for an audible effect; if it fails, or the effect is
    // inaudible, the silent state supplies the id. Once a device is open, inaudible effects go
    // through the mixer as well.
    if (!hasDevice() && !(audible && open())) return state_.playEffect(file, loop, pitch, pan, gain);
    Mix_Chunk* sound = chunk(file);
    if (!sound) return 0;
    // Channel -1 asks for the first free one, and the result is negative when none is free; the
    // caller then gets id 0. Here the last argument counts extra repeats, so 0 plays once, unlike
    // the 1 used for music.
    const int channel = mix_->PlayChannel(-1, sound, loop ? -1 : 0);
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels_.size()) return 0;
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    c.effect = ++lastEffect_;
    c.gain = clampUnit(gain);
    applyChannelVolume(channel);
    // Centre keeps both sides at full level; a pan towards one side fades the other.
    const float p = std::clamp(std::isnan(pan) ? 0.0f : pan, -1.0f, 1.0f);
    // A pan of 0.5 gives left 0.5 and right 1, sent as 128 and 255. A NaN pan was already turned
    // into centre, since clamping would let it through to the rounding.
    const float left = p > 0.0f ? 1.0f - p : 1.0f;
    const float right = p < 0.0f ? 1.0f + p : 1.0f;
    mix_->SetPanning(channel, static_cast<Uint8>(std::lround(left * 255.0f)),
                     static_cast<Uint8>(std::lround(right * 255.0f)));
    return c.effect;
}

void SdlAudioEngine::stopEffect(EffectId id) {
    // Id 0 marks both a failed play and a free channel, so it must not be searched for.
    if (!hasDevice() || id == 0) return;
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        // A finished effect's channel may already play a newer one: stop only a match.
        if (channels_[channel].effect == id && mix_->Playing(static_cast<int>(channel))) {
            mix_->HaltChannel(static_cast<int>(channel));
            channels_[channel].effect = 0;
        }
    }
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    state_.setEffectsVolume(volume);
    if (!hasDevice()) return;
    // Each channel keeps its own gain, so the new volume rescales sounds already playing without
    // losing their relative loudness. Idle channels are set too, which does no harm because
    // playEffect sets the volume again.
    for (std::size_t channel = 0; channel < channels_.size(); ++channel)
        applyChannelVolume(static_cast<int>(channel));
}

}  // namespace gn
