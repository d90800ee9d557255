/*
 * Tests the way from written music to timed notes: melodies, chords, voice leading, bass patterns
 * and whole scores. Times are in beats until Score::Read turns them into seconds. The last test
 * feeds one small score with a slip in a different place each time.
 */
#include "bake/sound/score.h"

#include <gmock/gmock.h>

#include "bake/sound/accompaniment.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Fields begin with start, length and pitch. F#4 keeps the eighth before it, and "_:2" adds two
// beats to Cb5 across the bar, 0.5 + 2 = 2.5. The quote shortens A4 to 0.4 but the next note still
// starts a full beat later, unshortened.
TEST(Notation, ReadsLengthsRestsTiesAndAccidentals) {
    EXPECT_THAT(ReadMelody(Node("C4:8 F#4 r:4 Bb3:4. Cb5:8 | _:2 A4:4' A4"), 4),
                ElementsAre(FieldsAre(0, 0.5f, 60, 1), FieldsAre(0.5f, 0.5f, 66, 1), FieldsAre(2, 1.5f, 58, 1),
                            FieldsAre(3.5f, 2.5f, 71, 1), FieldsAre(6, 0.4f, 69, 1), FieldsAre(7, 1, 69, 1)));
}

TEST(Accompaniment, KeepsCommonNotesAndMovesTheOthersLittle) {
    Voicing voicing{60, 64, 67};
    std::vector<Voicing> voicings;
    for (const Chord& chord : ReadChords(Node("F | G7 | C"), 4)) {
        // Each chord is voiced from the one before, so the order matters: F keeps the C at 60, and
        // G7 keeps the F at 65.
        voicings.push_back(voicing = LeadVoices(voicing, chord, 64));
    }
    EXPECT_THAT(voicings, ElementsAre(Voicing{60, 65, 69}, Voicing{62, 65, 71}, Voicing{60, 64, 67}));
}

TEST(Accompaniment, AHeldBassFollowsAChangeWithinTheBar) {
    const Changes changes{ReadChords(Node("C G/B"), 4), 1, 4};
    // One held note is cut in two at the change on beat 2, and the second half takes the B of G/B,
    // not its root.
    EXPECT_THAT(Accompany(Node("R"), changes, 60), ElementsAre(FieldsAre(0, 2, 36, 1), FieldsAre(2, 2, 35, 1)));
}

TEST(Score, ASlipIsReportedWithItsLine) {
    const auto read = [](std::string_view chords, std::string_view melody, std::string_view role) {
        constexpr auto kScore =
            "tempo: 120\ninstruments: {{flute: {{program: 73}}}}\nthemes:\n  a:\n    chords: {}\n    melody: {}\n"
            "form: [{{theme: a, dynamics: 1, {}}}]";
        return Score::Read(Node::Parse(fmt::format(kScore, chords, melody, role), "tune.yaml"));
    };
    const std::array<std::string, 4> cases[] = {
        {"C | Gx", "C4:1 | D4", "flute: melody", "tune.yaml:5: 'Gx' is not a chord"},
        {"C | G", "C4:1 | H4", "flute: melody", "tune.yaml:6: 'H4' is not a note"},
        {"C | G", "C4:1 | D4:2.", "flute: melody", "tune.yaml:6: bar 2 has 3 beats"},
        {"C | G", "C4:1", "flute: melody", "tune.yaml:6: expected 2 bars"},
        {"C | G", "C4:1 | D4", "fluet: melody", "tune.yaml:7: there is no instrument 'fluet'"},
        {"C | G", "C4:1 | D4", "flute: strum", "tune.yaml:7: 'strum' is not among the patterns"},
    };
    for (const auto& slip : cases) {
        EXPECT_THAT([&] { read(slip[0], slip[1], slip[2]); }, ThrowsMessage<ContentError>(HasSubstr(slip[3])));
    }
    // A sound score still reads. At 120 beats a minute, bar 2 starts after 4 beats of half a
    // second.
    EXPECT_NEAR(read("C | G", "C4:1 | D4", "flute: melody").players[0].notes.at(1).start, 2, 0.01);
}

}
}
