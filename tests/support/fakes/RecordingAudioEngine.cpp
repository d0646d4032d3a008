/*
 * Each override passes its call to SilentAudioEngine and then appends one AudioCall to calls_, so
 * the state of the silent engine and the record move together. A record carries only the fields
 * its kind uses; the others keep the defaults of AudioCall. effectsPlayed() is worked out from the
 * same list, so clearCalls() empties its answer too.
 */
#include "support/fakes/RecordingAudioEngine.h"

#include <utility>

namespace gn {
namespace {

// Sets the kind alone, so that callers fill in just the arguments they were given.
AudioCall callOf(AudioCall::Kind kind) {
    AudioCall call;
    call.kind = kind;
    return call;
}

}  // namespace

void RecordingAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    SilentAudioEngine::playBackgroundMusic(file, loop);
    AudioCall call = callOf(AudioCall::Kind::PlayMusic);
    call.file = file;
    call.loop = loop;
    calls_.push_back(std::move(call));
}

void RecordingAudioEngine::stopBackgroundMusic() {
    SilentAudioEngine::stopBackgroundMusic();
    calls_.push_back(callOf(AudioCall::Kind::StopMusic));
}

void RecordingAudioEngine::pauseBackgroundMusic() {
    SilentAudioEngine::pauseBackgroundMusic();
    calls_.push_back(callOf(AudioCall::Kind::PauseMusic));
}

void RecordingAudioEngine::resumeBackgroundMusic() {
    SilentAudioEngine::resumeBackgroundMusic();
    calls_.push_back(callOf(AudioCall::Kind::ResumeMusic));
}

void RecordingAudioEngine::setBackgroundMusicVolume(float volume) {
    SilentAudioEngine::setBackgroundMusicVolume(volume);
    AudioCall call = callOf(AudioCall::Kind::MusicVolume);
    // Taken from the argument, not read back from the engine, so a test sees the value that was
    // asked for.
    call.volume = volume;
    calls_.push_back(call);
}

EffectId RecordingAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                          float gain) {
    // The base class must run first here, because the id it returns is part of the record. Callers
    // get the same id, which lets a test match a later StopEffect to this PlayEffect.
    const EffectId id = SilentAudioEngine::playEffect(file, loop, pitch, pan, gain);
    AudioCall call = callOf(AudioCall::Kind::PlayEffect);
    call.file = file;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    call.effect = id;
    calls_.push_back(std::move(call));
    return id;
}

void RecordingAudioEngine::stopEffect(EffectId id) {
    SilentAudioEngine::stopEffect(id);
    AudioCall call = callOf(AudioCall::Kind::StopEffect);
    call.effect = id;
    calls_.push_back(call);
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
    SilentAudioEngine::setEffectsVolume(volume);
    AudioCall call = callOf(AudioCall::Kind::EffectsVolume);
    call.volume = volume;
    calls_.push_back(call);
}

std::vector<std::string> RecordingAudioEngine::effectsPlayed() const {
    std::vector<std::string> files;
    // A file played twice is listed twice, and effects stopped since are still included.
    for (const AudioCall& call : calls_) {
        if (call.kind == AudioCall::Kind::PlayEffect) files.push_back(call.file);
    }
    return files;
}

}  // namespace gn
