/*
 * Plays sounds to the beat detector and compares the times of its beats with what is known about
 * the sound. BeatsOf spawns an object with a source, a Tembrolux and a BeatLog, announces the
 * song, plays it to the end and returns the logged times. The first tests use a generated tone,
 * the last one the game's songs, whose scores say when each kick falls.
 */
#include "game/dance/tembrolux.h"

#include "bake/sound/score.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_file.h"
#include "engine/scene/type.h"
#include "engine/scene/types.h"
#include "game/dance/song_button.h"
#include "support/test_game.h"

namespace game {
namespace {

/// Notes where in its object's sound each beat came.
struct BeatLog : Component {
    // The method is registered by name because the detector's settings name the method to call as
    // text, "Beat".
    static void Describe(Type<BeatLog>& type) { type.Method("Beat", &BeatLog::Beat); }
    void Beat() { times.push_back(Get<AudioSource>()->PlaybackTime()); }

    std::vector<float> times;
};

class BeatDetection : public TestGame {
protected:
    // The type must be known before BeatsOf spawns an object from text that names it.
    BeatDetection() { Use<Types>().Add<BeatLog>("BeatLog"); }

    /// The beats in the whole of a song that is played with no volume.
    std::vector<float> BeatsOf(const SongEntity& song, std::string_view settings = "") {
        // Doubled braces are how fmt writes a single one. The settings go last, and when they are
        // empty the comma before them stays, which YAML allows in such a list.
        Object& ear = Spawn(fmt::format(
            "{{AudioSource: {{volume: 0}}, BeatLog: {{}}, Tembrolux: {{audioSource: ., bassBeatEvent: Beat, {}}}}}",
            settings));
        ear.KeepAcrossLoads();
        // The song is announced before it plays, so that the detector has its sensitivity from the
        // first sample on.
        Use<SongEvents>().musicSet.Raise(song);
        AudioSource& source = *ear.Get<AudioSource>();
        source.clip = song.audioClip;
        source.Play();
        while (source.IsPlaying()) driver->Step(1);
        ear.Destroy();
        return ear.Get<BeatLog>()->times;
    }

    /// Two seconds of one low note in the right channel.
    SongEntity Drone(float sensitivity) {
        constexpr int kRate = 44100;
        // Two seconds for two channels, with the samples of left and right in turn.
        std::vector<float> samples(2 * 2 * kRate);
        // The odd indices are the right channel, and the left stays silent. Since i counts both
        // channels, it advances twice per moment of sound, so pi instead of two pi gives a note of
        // 110 Hz.
        for (size_t i = 1; i < samples.size(); i += 2) samples[i] = 0.7f * std::sin(kPi * 110 * i / kRate);
        WriteWav(assets.Path() / "drone.wav", samples, 2, kRate);
        return {.rhythmSensitivity = sensitivity, .audioClip = Asset<Sound>("drone")};
    }
};

TEST_F(BeatDetection, ALoudNoteBeatsOncePerHoldOffIfItsChannelIsHeard) {
    const std::vector<float> beats = BeatsOf(Drone(60), "mirror: false");
    // A steady note beats again each time the hold-off of about 0.275 seconds ends, and two
    // seconds have room for seven such gaps.
    ASSERT_GE(beats.size(), 7u);
    for (size_t i = 1; i < beats.size(); ++i) EXPECT_NEAR(beats[i] - beats[i - 1], 0.275f, 0.015f);

    // The same note goes unheard with the default mirror setting, which does not listen to the
    // right channel, and on the next line with a sensitivity of 20 instead of 60.
    EXPECT_THAT(BeatsOf(Drone(60)), testing::IsEmpty());
    EXPECT_THAT(BeatsOf(Drone(20), "mirror: false"), testing::IsEmpty());
}

TEST_F(BeatDetection, TooSmallASpectrumIsReportedOnce) {
    EXPECT_THAT(BeatsOf(Drone(60), "mirror: false, channelValue: 32"), testing::IsEmpty());
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("channelValue")));
}

std::vector<bake::Note> KicksOf(std::string_view song) {
    // The file is named after the last part of the song's name, but inside it the score is found
    // under the full name.
    const std::string file = fmt::format("../assets/scores/dance/{}.yaml", song.substr(song.rfind('/') + 1));
    const bake::Score score = bake::Score::Read(Node::Parse(ReadFile(file), file)[song]);
    return std::ranges::find(score.players, "kick", &bake::Player::name)->notes;
}

TEST_F(BeatDetection, EverySongsBeatsFollowItsKicks) {
    driver->Load("DancingClub");
    std::vector<SongEntity> songs;
    // Buttons that are switched off are included, so that no song is missed because the list does
    // not show it.
    for (const SongButton* button : FindComponents<SongButton>(Include::Inactive)) songs.push_back(button->Data());
    ASSERT_GE(songs.size(), 4u);
    // The songs are already copied, so the rest of the scene can be switched off while each one
    // plays in full.
    for (Object* part : {FindObject("Game"), FindObject("Club"), FindObject("Interface")}) part->SetActive(false);

    for (const SongEntity& song : songs) {
        SCOPED_TRACE(song.audioClip.Name());
        const std::vector<bake::Note> kicks = KicksOf(song.audioClip.Name());
        const std::vector<float> beats = BeatsOf(song);
        const auto onKicks = std::ranges::count_if(beats, [&](float beat) {
            // A beat counts if it comes at most 0.08 seconds after the start of a kick, and never
            // if it comes before.
            return std::ranges::any_of(kicks,
                                       [&](auto& kick) { return beat >= kick.start && beat <= kick.start + 0.08f; });
        });
        // The first check limits beats without a kick, the second limits kicks without a beat.
        // With 100 beats and 120 kicks, 90 hits would pass the first but not the second, which
        // needs 108.
        EXPECT_GE(onKicks, 0.9 * beats.size());
        EXPECT_GE(onKicks, 0.9 * kicks.size());
        EXPECT_THAT(song.audioClip->Duration(), testing::AllOf(testing::Ge(60), testing::Le(90)));
    }
}

}
}
