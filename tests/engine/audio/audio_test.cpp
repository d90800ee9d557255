/*
 * Tests playback, looping, panning, ducking and error reports by running a world and reading the
 * recorded mix. The fixture writes a one-second tone named hum and puts a listener at the origin.
 * Listen records while it plays the world on, so sounds advance during a measurement, and Peak
 * then reads one ear of the interleaved stereo.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/register.h"
#include "engine/audio/sound.h"
#include "support/test_world.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr float kFrame = 1.0f / 60;
// The values double as the offset of each ear's first sample in the mix.
enum Side { kLeftEar, kRightEar };

class AudioTest : public TestWorld {
protected:
    AudioTest() {
        RegisterAudio(world);
        WriteHum("hum", 1);
        Spawn("AudioListener: {}");
    }

    /// A tone of 100 Hz at half of full scale.
    void WriteHum(const std::string& name, int seconds) const {
        std::vector<float> samples(kRate * seconds);
        // 441 samples make one cycle, 44100 / 100. A whole number of seconds holds whole cycles,
        // so the tone joins up with itself when looped.
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(2 * kPi * (i % 441) / 441);
        WriteWav(folder.Path() / (name + ".wav"), samples, 1, kRate);
    }

    static AudioSource& Source(std::string_view fields, Vec3 position = {}) {
        return *Spawn(fmt::format("AudioSource: {{{}}}", fields), {.position = position}).Get<AudioSource>();
    }

    std::vector<float> Listen(float seconds) {
        audio.StartRecording();
        Play(seconds);
        return audio.StopRecording().samples;
    }

    static float Peak(const std::vector<float>& mix, Side side = kLeftEar) {
        float peak = 0;
        for (size_t i = side; i < mix.size(); i += 2) peak = std::max(peak, std::abs(mix[i]));
        return peak;
    }

    // Initialised before the constructor's body, so the world already has its Audio when
    // RegisterAudio runs.
    Audio& audio = world.Add<Audio>();
};

TEST_F(AudioTest, PlayingFollowsTheClockWithNothingMixed) {
    AudioSource& source = Source("clip: hum, pitch: 2");
    // Stopping the game clock must not stop the sound.
    Use<Clock>().scale = 0;
    source.PlayDelayed(1);
    Play(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0);
    Play(0.3f);
    // 1.2 seconds have passed and the delay took 1, so 0.2 seconds at double pitch gives 0.4.
    EXPECT_NEAR(source.PlaybackTime(), 0.4f, 3 * kFrame);

    source.Pause();
    Play(2);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_NEAR(source.PlaybackTime(), 0.4f, 3 * kFrame);
    // 0.6 of the hum is left, which takes 0.3 seconds at pitch 2.
    Play(0.4f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopRunsUntilItsObjectGoesAndAOneShotDoesNotLoop) {
    AudioSource& source = Source("clip: hum, loop: true, playOnStart: true");
    source.PlayOneShot("hum");
    Play(2.5f);
    // The one-shot ended after its single second, so only the loop remains, half way through its
    // third lap.
    EXPECT_EQ(audio.Voices().size(), 1u);
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, 2 * kFrame);
    source.Owner().Destroy();
    Step();
    EXPECT_TRUE(audio.Voices().empty());
}

TEST_F(AudioTest, ASoundComesFromItsSideAndFadesWithDistance) {
    AudioSource& source = Source("clip: hum, loop: true, playOnStart: true, range: 2", {2, 0, 0});
    const auto near = Listen(0.2f);
    EXPECT_GT(Peak(near, kRightEar), 3 * Peak(near, kLeftEar));
    source.Owner().SetPosition({-8, 0, 0});
    Step();
    // Full volume reaches out to the range of 2. At distance 8 it is 2/8, a quarter, and now in
    // the other ear.
    EXPECT_NEAR(Peak(Listen(0.2f), kLeftEar), Peak(near, kRightEar) / 4, 0.02f);
}

TEST_F(AudioTest, TheListenersVolumeSilencesAllThatDoNotIgnoreIt) {
    audio.PlayFlat("hum");
    EXPECT_NEAR(Peak(Listen(0.1f)), 0.5f, 0.1f);
    audio.listenerVolume = 0;
    EXPECT_LT(Peak(Listen(0.1f)), 1e-4f);
    Source("clip: hum, playOnStart: true, ignoreListenerVolume: true");
    EXPECT_GT(Peak(Listen(0.1f)), 0.3f);
}

TEST_F(AudioTest, MusicMakesWayForAJingleAndComesBack) {
    Source("clip: hum, playOnStart: true, loop: true, ignoreListenerVolume: true");
    // Silent itself, so the recording shows only what it does to the music. It lasts one second.
    Source("clip: hum, playOnStart: true, volume: 0, ducksMusic: true");
    Play(0.3f);
    EXPECT_LT(Peak(Listen(0.1f)), 0.1f);
    Play(2);
    EXPECT_GT(Peak(Listen(0.1f)), 0.4f);
}

TEST_F(AudioTest, LoopingAndStoppingLeaveNoGapOrClickWhetherTheSoundIsReadFromItsFileOrFromMemory) {
    for (const auto& [name, seconds] : {std::pair{"long", 13}, {"short", 2}}) {
        SCOPED_TRACE(name);
        WriteHum(name, seconds);
        AudioSource& source = Source(fmt::format("clip: {}, loop: true, playOnStart: true", name));
        Play(12);
        audio.StartRecording();
        // The 13-second hum wraps one second into this recording, so the seam is heard.
        Play(3.01f);
        source.Stop();
        Play(0.3f);
        const auto mix = audio.StopRecording().samples;
        // 3.01 seconds take 181 frames and 0.3 take 18, each 735 samples for either ear.
        ASSERT_EQ(mix.size(), (181u + 18) * 735 * 2);
        float steepest = 0;
        for (size_t i = 2000; i < mix.size(); i += 2) steepest = std::max(steepest, std::abs(mix[i] - mix[i - 2]));
        // Neighbouring samples of this tone differ by at most 0.5 * 2 * pi / 441 = 0.0071, so a
        // larger step is a click.
        EXPECT_LT(steepest, 0.012f);
        // From 2.5 seconds on, as the index counts both ears: the loop was still sounding after
        // its seam.
        EXPECT_GT(Peak({mix.begin() + 5 * kRate, mix.end()}), 0.3f);
        EXPECT_LT(Peak({mix.end() - 2000, mix.end()}), 1e-4f);
        source.Owner().Destroy();
        Step();
    }
}

TEST_F(AudioTest, AHundredCrashesAtOnceDoNotClip) {
    // Spread from -2 to 2 along x, so that both ears get their share.
    for (int i = 0; i < 100; ++i) audio.PlayAt(audio.Draw("sounds/breaks/glass"), {i % 5 - 2, 0, 1});
    const auto mix = Listen(1);
    for (const Side side : {kLeftEar, kRightEar}) {
        EXPECT_THAT(Peak(mix, side), testing::AllOf(testing::Gt(0.3f), testing::Lt(1.0f)));
    }
}

TEST_F(AudioTest, TakesDifferFromOnePlayToTheNextAndTheLastRingsOut) {
    AudioSource& source = Source("takes: sounds/$variant/voice");
    // One play a frame, and earlier takes are not cut off, so ten voices must be sounding at the
    // end.
    for (int i = 0; i < 10; ++i, Step()) source.Play();
    const auto voices = audio.Voices();
    ASSERT_EQ(voices.size(), 10u);
    for (size_t i = 1; i < voices.size(); ++i) EXPECT_NE(voices[i]->sound.Name(), voices[i - 1]->sound.Name());
}

TEST_F(AudioTest, AMutedSourceStillTellsWhatItPlays) {
    AudioSource& source = Source("clip: hum, playOnStart: true, volume: 0");
    std::array<float, 1024> samples;
    for (int frames : {5, 1, 7}) {
        Step(frames);
        source.ReadPlayed(0, samples);
        // The last sample read is the one at the playback time. The 1024 samples span over two
        // cycles, so they include a crest of 0.5.
        EXPECT_NEAR(samples.back(), 0.5f * std::sin(2 * kPi * 100 * source.PlaybackTime()), 0.02f);
        EXPECT_NEAR(std::ranges::max(samples), 0.5f, 0.01f);
    }
}

TEST_F(AudioTest, ADamagedOrMissingSoundIsReportedOnceAndStaysSilent) {
    Write("torn.ogg", "OggS and then nothing");
    // Each name is played twice but may add only one error, in the order first played.
    for (const char* name : {"torn", "torn", "absent", "absent"}) audio.PlayFlat(name);
    EXPECT_LT(Peak(Listen(0.1f)), 1e-4f);
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("torn.ogg"), testing::HasSubstr("absent")));
}

}
}
