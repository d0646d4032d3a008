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

// The mixer is opened by the first sound that would be heard: with both volumes at zero nothing
// is opened (the player's sound off), and raising the music's volume starts the held track.
TEST(SdlAudio, TheMixerOpensAtTheFirstSoundThatWouldBeHeard) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> lines;
    const int sink = logging::addSink([&](std::string_view line) { lines.emplace_back(line); });
    {
        SdlAudioEngine engine([](const std::string& file) { return "/nonexistent/" + file; });
        engine.setBackgroundMusicVolume(0.0f);
        engine.setEffectsVolume(0.0f);
        engine.playBackgroundMusic("BGM001.ogg", true);
        EXPECT_NE(engine.playEffect("IE01.wav", false, 1, 0, 1), 0u);
        engine.setEffectsVolume(1.0f);
        EXPECT_NE(engine.playEffect("IE01.wav", false, 1, 0, 0.0f), 0u) << "a silent effect";
        EXPECT_FALSE(engine.hasDevice());
        EXPECT_TRUE(lines.empty());

        engine.setBackgroundMusicVolume(1.0f);
        EXPECT_TRUE(engine.hasDevice());
        ASSERT_EQ(lines.size(), 1u) << "the held track was tried";
        EXPECT_NE(lines[0].find("BGM001.ogg"), std::string::npos);
    }
    logging::removeSink(sink);
    ::unsetenv("SDL_AUDIODRIVER");
}

// A machine without SDL2_mixer plays muted after one log line that names the library.
TEST(SdlAudio, WithoutTheMixerLibraryRunsMutedWithOneLogLine) {
    std::vector<std::string> lines;
    const int sink = logging::addSink([&](std::string_view line) { lines.emplace_back(line); });
    {
        SdlAudioEngine engine(nullptr, "libSDL2_mixer-not-installed.so.0");
        engine.playBackgroundMusic("BGM001.ogg", true);
        EXPECT_NE(engine.playEffect("IE01.wav", false, 1, 0, 1), 0u);
        EXPECT_FALSE(engine.hasDevice());
        EXPECT_TRUE(engine.isBackgroundMusicPlaying());
    }
    logging::removeSink(sink);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot load libSDL2_mixer-not-installed.so.0"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("running muted"), std::string::npos);
}

}  // namespace
}  // namespace gn
