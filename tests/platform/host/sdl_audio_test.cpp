// The SDL audio engine of the desktop host: it never fails the game, with or without a device.
#include "platform/base/Log.h"
#include "platform/host/SdlAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace gn {
namespace {

// The desktop engine with no usable device: one log line, then the same state as the silent one.
TEST(SdlAudio, WithoutADeviceRunsMutedWithOneLogLine) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> lines;
    const int sink = logging::addSink([&](std::string_view line) { lines.emplace_back(line); });
    {
        SdlAudioEngine engine;
        EXPECT_FALSE(engine.hasDevice());
        engine.playBackgroundMusic("BGM001.ogg", true);
        engine.pauseBackgroundMusic();
        engine.resumeBackgroundMusic();
        engine.setEffectsVolume(0.5f);
        EXPECT_NE(engine.playEffect("IE01.wav", false, 1, 0, 1), 0u);
        EXPECT_TRUE(engine.isBackgroundMusicPlaying());
        EXPECT_EQ(engine.effectsVolume(), 0.5f);
    }
    logging::removeSink(sink);
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("running muted"), std::string::npos);
}

// With SDL's dummy device, missing files are logged and the engine carries on.
TEST(SdlAudio, MissingFilesAreLoggedNotFatal) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> lines;
    const int sink = logging::addSink([&](std::string_view line) { lines.emplace_back(line); });
    {
        SdlAudioEngine engine([](const std::string& file) { return "/nonexistent/" + file; });
        engine.playBackgroundMusic("BGM001.ogg", true);
        EXPECT_FALSE(engine.isBackgroundMusicPlaying());
        EXPECT_EQ(engine.playEffect("IE01.wav", false, 1, 0, 1), 0u);
        EXPECT_EQ(engine.playEffect("IE01.wav", false, 1, 0, 1), 0u);  // not reloaded, not logged again
        engine.stopEffect(7);
        engine.setBackgroundMusicVolume(0.0f);
        EXPECT_EQ(engine.backgroundMusicVolume(), 0.0f);
    }
    logging::removeSink(sink);
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
}  // namespace gn
