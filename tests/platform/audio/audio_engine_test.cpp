// Audio semantics the screens rely on: music replacing music, pause and resume, volumes that
// belong to the engine (so they hold across scenes), and a default engine that never fails.
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SilentAudioEngine.h"
#include "platform/base/Log.h"
#include "support/fakes/RecordingAudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace gn {
namespace {

// The recording engine keeps the music state as well as a list of calls, so the test can check
// both what is playing and what was asked for.
TEST(AudioEngine, MusicReplacesPausesAndResumes) {
    RecordingAudioEngine engine;
    engine.playBackgroundMusic("BGM001.ogg", true);
    engine.playBackgroundMusic("Story_BGM001.ogg", false);
    EXPECT_EQ(engine.currentMusic(), "Story_BGM001.ogg");
    EXPECT_FALSE(engine.musicLoops());
    EXPECT_TRUE(engine.isBackgroundMusicPlaying());

    engine.pauseBackgroundMusic();
    EXPECT_FALSE(engine.isBackgroundMusicPlaying());
    EXPECT_TRUE(engine.isBackgroundMusicPaused());
    engine.resumeBackgroundMusic();
    EXPECT_TRUE(engine.isBackgroundMusicPlaying());

    // A stop forgets the track while a pause keeps it, so the resume that follows has no effect.
    engine.stopBackgroundMusic();
    engine.resumeBackgroundMusic();  // nothing to resume after a stop
    EXPECT_FALSE(engine.isBackgroundMusicPlaying());

    // A pause while a new track starts leaves the new track playing.
    engine.playBackgroundMusic("BGM002.ogg", true);
    engine.pauseBackgroundMusic();
    engine.playBackgroundMusic("BGM005.ogg", true);
    EXPECT_TRUE(engine.isBackgroundMusicPlaying());
    // Four plays, two pauses, two resumes and one stop make nine. The resume without effect is
    // counted too, and the state queries are not.
    EXPECT_EQ(engine.calls().size(), 9u);
}

TEST(AudioEngine, VolumesAreClampedAndBelongToTheEngine) {
    struct Case {
        float asked;
        float kept;
    };
    // Values outside 0..1 go to the nearer end. NaN needs a rule of its own, because it fails
    // every comparison and would slip through a plain clamp; it becomes silence.
    const Case kCases[] = {{0.0f, 0.0f},  {0.5f, 0.5f}, {1.0f, 1.0f},
                           {-0.2f, 0.0f}, {3.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    SilentAudioEngine engine;
    for (const Case& c : kCases) {
        engine.setBackgroundMusicVolume(c.asked);
        engine.setEffectsVolume(c.asked);
        EXPECT_EQ(engine.backgroundMusicVolume(), c.kept);
        EXPECT_EQ(engine.effectsVolume(), c.kept);
    }

    // The title mutes; a later scene's new track and effects keep the mute.
    auto previous = installAudio(std::make_unique<RecordingAudioEngine>());
    // The volumes are set before any track exists. They belong to the engine and not to a track,
    // so neither the stop nor the second play may bring them back to full.
    audio().setBackgroundMusicVolume(0.0f);
    audio().setEffectsVolume(0.0f);
    audio().playBackgroundMusic("BGM001.ogg", true);
    audio().stopBackgroundMusic();
    audio().playBackgroundMusic("BGM005.ogg", true);
    EXPECT_EQ(audio().backgroundMusicVolume(), 0.0f);
    EXPECT_EQ(audio().effectsVolume(), 0.0f);
    // installAudio hands over the engine it replaces. Putting that one back keeps the recording
    // engine from leaking into other tests of the same process.
    installAudio(std::move(previous));
}

TEST(AudioEngine, EffectsGetDistinctIdsAndAreRecorded) {
    RecordingAudioEngine engine;
    // The arguments after the name are loop, pitch, pan and gain. The second call gives each a
    // value of its own, so a mix-up shows in the record.
    const EffectId click = engine.playEffect("IE01.wav", false, 1.0f, 0.0f, 1.0f);
    const EffectId loop = engine.playEffect("CE05.wav", true, 1.5f, -0.5f, 0.25f);
    EXPECT_NE(click, 0u);
    EXPECT_NE(click, loop);
    // Id 0 means that no effect was started. The request is still recorded, so three names are
    // listed below.
    EXPECT_EQ(engine.playEffect("", false, 1, 0, 1), 0u);
    engine.stopEffect(loop);
    EXPECT_EQ(engine.effectsPlayed(), (std::vector<std::string>{"IE01.wav", "CE05.wav", ""}));
    const AudioCall& second = engine.calls()[1];
    EXPECT_TRUE(second.loop);
    EXPECT_EQ(second.pitch, 1.5f);
    EXPECT_EQ(second.pan, -0.5f);
    EXPECT_EQ(second.gain, 0.25f);
    EXPECT_EQ(engine.calls().back().kind, AudioCall::Kind::StopEffect);
    // The stop carries the id of the looping effect, which ties it to the one play it ends.
    EXPECT_EQ(engine.calls().back().effect, loop);
}

TEST(AudioEngine, DefaultEngineIsSilentAndAcceptsEveryCall) {
    // Installing null selects the built-in silent engine, so audio() can be used without a check.
    // It makes no sound but still keeps state, and reports music as playing after a play call.
    auto previous = installAudio(nullptr);
    audio().playBackgroundMusic("BGM001.ogg", true);
    audio().playEffect("IE01.wav");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    installAudio(std::move(previous));
}

}  // namespace
}  // namespace gn
