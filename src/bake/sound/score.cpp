/*
 * Writes a score out in full, from its themes and patterns to the notes of each player.
 * Score::Read first reads the players, then walks the form in order, starting each section where
 * the last one ended. For each player ReadRole finds the notes of the section, timed in beats, and
 * Perform turns them into seconds and adds them to the player. One Random serves the whole piece,
 * so a note added early on changes the chance timing and stress of those after it.
 */
#include "bake/sound/score.h"

#include "bake/sound/accompaniment.h"
#include "engine/core/random.h"

namespace bake::inline sound {
namespace {

/// One entry of the form: a theme, and how it is played this time.
struct Section {
    // These refer into the score's own nodes, which must outlive the section.
    const Node& node;
    const Node& theme;
    Changes changes;
    /// When it starts, and how long its first beat is, in seconds.
    float start = 0;
    float beat = 0;
    float swing = 0;
    /// The tempo at its end against that at its start.
    float slow = 1;
    /// How hard it is played at its start and at its end, from 0 to 1.
    Vec2 dynamics;
    int transpose = 0;

    float TimeOf(float beats) const {
        const float within = glm::fract(beats);
        // Swing moves what lies between beats and leaves whole beats alone: at 0.3, a note on 0.5
        // lands on 0.65. It must stay below 1, or notes late in a beat would lose their order.
        const float swung = beats + swing * std::min(within, 1 - within);
        // The beat grows evenly until it is 1 / slow times as long at the end, and half the drag
        // is its mean so far. With slow at 0.5, 8 beats of 0.5 s take 6 s instead of 4.
        const float drag = (1 / slow - 1) * swung / changes.Length();
        return start + beat * swung * (1 + drag / 2);
    }
};

Player ReadPlayer(const Node& node) {
    node.AllowOnly({"program", "drums", "level", "pan", "reverb", "octave", "register", "ring"});
    Player player{.name = node.Key(), .program = node["program"].As<int>()};
    player.drums = node.Get("drums", player.drums);
    player.level = node.Get("level", player.level);
    player.pan = node.Get("pan", player.pan);
    player.reverb = node.Get("reverb", player.reverb);
    player.octave = node.Get("octave", player.octave);
    player.ring = node.Get("ring", player.ring);
    if (const Node* home = node.Find("register")) player.home = ReadKey(*home);
    return player;
}

const Node& Named(const Node& score, std::string_view group, const Node& name) {
    const Node* found = score.Optional(group).Find(name.Text());
    // Fails on the node that holds the name, so that the error belongs to where it was written,
    // not to the group.
    if (!found) name.Fail("'{}' is not among the {}", name.Text(), group);
    return *found;
}

Section ReadSection(const Node& score, const Node& node, float start) {
    constexpr std::string_view kSettings[] = {"theme", "dynamics", "slow", "transpose", "fill"};
    for (const Node& entry : node.RequireMap()) {
        // Without this check a misspelt instrument would pass unnoticed, its player merely silent
        // in this section.
        if (!std::ranges::count(kSettings, entry.Key()) && !score["instruments"].Has(entry.Key())) {
            entry.Fail("there is no instrument '{}'", entry.Key());
        }
    }
    const Node& theme = Named(score, "themes", node["theme"]);
    const int beats = score.Get("beats", 4);
    const float tempo = score["tempo"].As<float>();
    const float slow = node.Get("slow", 1.0f);
    if (tempo <= 0 || slow <= 0 || beats <= 0) node.Fail("tempo, beats and slow must be above 0");
    return {.node = node,
            .theme = theme,
            .changes = {ReadChords(theme["chords"], beats), static_cast<int>(ReadBars(theme["chords"]).size()), beats},
            .start = start,
            .beat = 60 / tempo,
            .swing = score.Get("swing", 0.0f),
            .slow = slow,
            .dynamics = node["dynamics"].As<Vec2>(),
            .transpose = node.Get("transpose", 0)};
}

std::vector<Note> ReadLine(const Node& line, const Changes& changes) {
    if (std::ssize(ReadBars(line)) != changes.bars) line.Fail("expected {} bars, as the chords have", changes.bars);
    return ReadMelody(line, changes.beats);
}

/// Of several kits, the one named "drums" plays the fills.
std::vector<Note> ReadDrums(const Node& score, const Section& section, const Player& player) {
    std::vector<Note> notes;
    const Changes& changes = section.changes;
    for (int bar = 0; bar < changes.bars; ++bar) {
        // The fill takes the place of the last bar's pattern, and that is the only bar of a
        // section one bar long.
        const bool fills = bar == changes.bars - 1 && player.name == "drums" && section.node.Has("fill");
        if (const Node* name = section.node.Find(fills ? "fill" : player.name)) {
            const Node& pattern = Named(score, "patterns", *name);
            std::ranges::copy(Drum(pattern, static_cast<float>(bar * changes.beats), changes.beats),
                              std::back_inserter(notes));
        }
    }
    return notes;
}

/// What a player has in a section: a line of the theme, a harmony to its melody, or a pattern.
std::vector<Note> ReadRole(const Node& score, const Section& section, const Player& player) {
    if (player.drums) return ReadDrums(score, section, player);
    const Node* role = section.node.Find(player.name);
    if (!role) return {};
    const Changes& changes = section.changes;
    // A line of the theme comes first, so a theme with its own line called harmony overrides the
    // made one. What is neither must be a pattern.
    if (const Node* line = section.theme.Find(role->Text())) return ReadLine(*line, changes);
    if (role->Text() == "harmony") return Harmonise(ReadLine(section.theme["melody"], changes), changes);
    return Accompany(Named(score, "patterns", *role), changes, player.home);
}

/// A ringing note is damped when a chord comes that it does not belong to.
float RingingEnd(const Note& note, const Player& player, const Changes& changes) {
    const float written = note.start + note.length;
    const float rung = note.start + note.length * player.ring;
    for (const Chord& chord : changes.chords) {
        // With a ring of 4, a note of one beat from 0 would last until 4. A foreign chord at 2
        // stops it there, but one at 0.5 only cuts it back to its written end at 1. Keys are
        // compared before transposing, as the chords stay untransposed too.
        if (chord.start > note.start && chord.start < rung && !chord.Holds(note.key))
            return std::max(written, chord.start);
    }
    return rung;
}

/// Times the notes, and plays them as a person would: leaning on the beat, swelling each phrase, never quite exact.
void Perform(Player& player, const std::vector<Note>& notes, const Section& section, Random& random) {
    constexpr float kLateness = 0.009f;
    constexpr float kBreath = 0.025f;
    constexpr int kBarsInPhrase = 4;
    // A drum's key chooses what is struck rather than a pitch, so it must not move.
    const int shift = player.drums ? 0 : section.transpose + player.octave * kOctave;
    const float bar = static_cast<float>(section.changes.beats);
    for (const Note& note : notes) {
        const float start = section.TimeOf(note.start) + random.Float(0, kLateness);
        // Measured from the late start to the exact end, so that lateness shortens a note and does
        // not push it into the next.
        const float length = section.TimeOf(RingingEnd(note, player, section.changes)) - start;
        const float dynamics = Lerp(section.dynamics.x, section.dynamics.y, note.start / section.changes.Length());
        const float accent = std::fmod(note.start, bar) < 0.1f ? 1.05f : glm::fract(note.start) < 0.1f ? 1 : 0.93f;
        // Rises from 0.95 to 1.03 in the middle of four bars and falls back.
        const float swell = 0.95f + 0.08f * std::sin(kPi * glm::fract(note.start / (bar * kBarsInPhrase)));
        const float stress = note.stress * dynamics * accent * swell * random.Float(0.96f, 1.04f);
        // The breath parts a note from the next one, and is also the shortest that a note can get.
        // The factors can reach 1.12 together, so dynamics of 0.9 may pass 1 and need the clamp.
        player.notes.push_back({start, std::max(length - kBreath, kBreath), note.key + shift, Clamp01(stress)});
    }
}

}

Score Score::Read(const Node& node) {
    constexpr float kUsualTail = 2.5f;
    node.AllowOnly({"tempo", "beats", "swing", "reverb", "mono", "tail", "instruments", "patterns", "themes", "form"});
    Score score;
    score.reverb = node.Get("reverb", score.reverb);
    score.mono = node.Get("mono", score.mono);
    for (const Node& player : node["instruments"].RequireMap()) score.players.push_back(ReadPlayer(player));
    Random random;
    for (const Node& entry : node["form"].RequireList()) {
        const Section section = ReadSection(node, entry, score.length);
        for (Player& player : score.players) Perform(player, ReadRole(node, section, player), section, random);
        // Until the form is done, the length serves as the start of the next section, with any
        // slowing counted in.
        score.length = section.TimeOf(section.changes.Length());
    }
    if (score.players.empty() || score.length == 0) node.Fail("a score needs instruments and a form");
    for (const Player& player : score.players) {
        if (player.notes.empty()) node["instruments"][player.name].Fail("'{}' never plays", player.name);
    }
    // Added last: any earlier, the tail would push the sections apart, and would hide an empty
    // form from the check for 0.
    score.length += node.Get("tail", kUsualTail);
    return score;
}

}
