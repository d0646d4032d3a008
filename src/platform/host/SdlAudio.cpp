#include "platform/host/SdlAudio.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace gn {
namespace {

constexpr int kSampleRateHz = 44100;
constexpr int kChannelsStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kMixerChannels = 32;

int mixerVolume(float unit) {
    return static_cast<int>(std::lround(clampUnit(unit) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioEngine::SdlAudioEngine(PathResolver resolve) : resolver_(std::move(resolve)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engineLog("audio: no audio device (%s), running muted", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(kSampleRateHz, MIX_DEFAULT_FORMAT, kChannelsStereo, kBufferSamples) != 0) {
        engineLog("audio: no audio device (%s), running muted", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    open_ = true;
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kMixerChannels)));
    Mix_VolumeMusic(mixerVolume(state_.backgroundMusicVolume()));
}

SdlAudioEngine::~SdlAudioEngine() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [file, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioEngine::resolve(const std::string& file) const {
    return resolver_ ? resolver_(file) : file;
}

void SdlAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    state_.playBackgroundMusic(file, loop);
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(resolve(file).c_str());
    if (!music_) {
        engineLog("audio: cannot play music %s (%s)", file.c_str(), Mix_GetError());
        state_.stopBackgroundMusic();
        return;
    }
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudioEngine::stopBackgroundMusic() {
    state_.stopBackgroundMusic();
    if (open_) Mix_HaltMusic();
}

void SdlAudioEngine::pauseBackgroundMusic() {
    state_.pauseBackgroundMusic();
    if (open_) Mix_PauseMusic();
}

void SdlAudioEngine::resumeBackgroundMusic() {
    state_.resumeBackgroundMusic();
    if (open_) Mix_ResumeMusic();
}

bool SdlAudioEngine::isBackgroundMusicPlaying() const {
    if (!open_) return state_.isBackgroundMusicPlaying();
    // A track played once ends by itself; the mixer knows when.
    return state_.isBackgroundMusicPlaying() && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
    state_.setBackgroundMusicVolume(volume);
    if (open_) Mix_VolumeMusic(mixerVolume(state_.backgroundMusicVolume()));
}

Mix_Chunk* SdlAudioEngine::chunk(const std::string& file) {
    auto found = chunks_.find(file);
    if (found != chunks_.end()) return found->second;
    Mix_Chunk* loaded = Mix_LoadWAV(resolve(file).c_str());
    if (!loaded) engineLog("audio: cannot play effect %s (%s)", file.c_str(), Mix_GetError());
    chunks_.emplace(file, loaded);  // a failed file is not retried every time
    return loaded;
}

void SdlAudioEngine::applyChannelVolume(int channel) {
    const Channel& c = channels_[static_cast<std::size_t>(channel)];
    Mix_Volume(channel, mixerVolume(c.gain * state_.effectsVolume()));
}

EffectId SdlAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    if (!open_) return state_.playEffect(file, loop, pitch, pan, gain);
    Mix_Chunk* sound = chunk(file);
    if (!sound) return 0;
    const int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels_.size()) return 0;
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    c.effect = ++lastEffect_;
    c.gain = clampUnit(gain);
    applyChannelVolume(channel);
    // Centre keeps both sides at full level; a pan towards one side fades the other.
    const float p = std::clamp(std::isnan(pan) ? 0.0f : pan, -1.0f, 1.0f);
    const float left = p > 0.0f ? 1.0f - p : 1.0f;
    const float right = p < 0.0f ? 1.0f + p : 1.0f;
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(left * 255.0f)),
                   static_cast<Uint8>(std::lround(right * 255.0f)));
    return c.effect;
}

void SdlAudioEngine::stopEffect(EffectId id) {
    if (!open_ || id == 0) return;
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        // A finished effect's channel may already play a newer one: stop only a match.
        if (channels_[channel].effect == id && Mix_Playing(static_cast<int>(channel))) {
            Mix_HaltChannel(static_cast<int>(channel));
            channels_[channel].effect = 0;
        }
    }
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    state_.setEffectsVolume(volume);
    if (!open_) return;
    for (std::size_t channel = 0; channel < channels_.size(); ++channel)
        applyChannelVolume(static_cast<int>(channel));
}

}  // namespace gn
