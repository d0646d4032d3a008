/*
 * Tracks music as stopped, playing or paused without making a sound. Pause and resume each act
 * from one state only, so a stopped track stays stopped.
 */
#include "platform/audio/SilentAudioEngine.h"

namespace gn {

void SilentAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    musicFile_ = file;
    musicLoop_ = loop;
    music_ = file.empty() ? MusicState::Stopped : MusicState::Playing;
}

void SilentAudioEngine::stopBackgroundMusic() {
    musicFile_.clear();
    music_ = MusicState::Stopped;
}

void SilentAudioEngine::pauseBackgroundMusic() {
    if (music_ == MusicState::Playing) music_ = MusicState::Paused;
}

void SilentAudioEngine::resumeBackgroundMusic() {
    if (music_ == MusicState::Paused) music_ = MusicState::Playing;
}

EffectId SilentAudioEngine::playEffect(const std::string& file, bool, float, float, float) {
    if (file.empty()) return 0;
    // Counts up before returning, so the first effect gets 1, not the 0 that means nothing played.
    return ++lastEffect_;
}

void SilentAudioEngine::stopEffect(EffectId) {}

}  // namespace gn
