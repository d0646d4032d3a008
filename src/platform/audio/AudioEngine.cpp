/*
 * Keeps the one installed engine in a function-local static and makes a silent one when audio()
 * finds none.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/audio/SilentAudioEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gn {
namespace {

std::unique_ptr<AudioEngine>& installed() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

}  // namespace

float clampUnit(float value) {
    // std::clamp would pass a NaN through, since both its comparisons are false.
    if (std::isnan(value)) return 0.0f;
    return std::clamp(value, 0.0f, 1.0f);
}

AudioEngine& audio() {
    auto& engine = installed();
    if (!engine) engine = std::make_unique<SilentAudioEngine>();
    return *engine;
}

std::unique_ptr<AudioEngine> installAudio(std::unique_ptr<AudioEngine> engine) {
    return std::exchange(installed(), std::move(engine));
}

}  // namespace gn
