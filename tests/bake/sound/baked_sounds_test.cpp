/*
 * Checks the baked sound files against the recipes and scores they come from, so the bake must
 * have run first. Entries lists the sources, Decoded loads the matching file, and
 * ExpectNoClipOrClick looks at each channel before loudness and length are compared. The last test
 * needs no files and renders an effect straight from a recipe.
 */
#include <gmock/gmock.h>

#include "bake/sound/effect.h"
#include "bake/sound/mastering.h"
#include "bake/sound/ogg_writer.h"
#include "engine/audio/sound_file.h"
#include "engine/core/files.h"

namespace bake {
namespace {

/// A baked file, as the game will hear it.
Wave Decoded(const std::string& asset) {
    SoundFile file(ShareFolder() / "baked" / (asset + ".ogg"));
    Samples interleaved(file.Frames() * file.Channels());
    file.Read(interleaved);
    Wave wave(file.Channels(), Samples(file.Frames()));
    for (size_t channel = 0, channels = wave.size(); channel < channels; ++channel) {
        const float* from = interleaved.data() + channel;
        // Picks one channel out of the interleaved samples: in stereo, channel 1 starts at index 1
        // and takes 1, 3, 5 and so on.
        for (float *to = wave[channel].data(), *end = to + file.Frames(); to != end; from += channels) *to++ = *from;
    }
    return wave;
}

// Directory iteration has no set order, so callers can't count on the order of entries.
std::vector<Node> Entries(const std::string& folder) {
    std::vector<Node> entries;
    for (const auto& file : std::filesystem::recursive_directory_iterator(ShareFolder() / "assets" / folder)) {
        if (file.is_directory()) continue;
        for (const Node& entry : Node::Load(file)) entries.push_back(entry);
    }
    return entries;
}

void ExpectNoClipOrClick(const Wave& wave, bool loops) {
    for (const Samples& channel : wave) {
        EXPECT_LT(Peak(channel), 0.95f);
        if (loops) {
            float steepest = 0;
            // The jump from the last sample back to the first may be little more than the steepest
            // step near the start. A loop must have at least 2000 samples for this.
            for (size_t i = 1; i < 2000; ++i) steepest = std::max(steepest, std::abs(channel[i] - channel[i - 1]));
            EXPECT_LE(std::abs(channel.back() - channel.front()), steepest + 0.003f);
        } else {
            // A sound that does not loop has to begin and end close to silence, or its edges would
            // click.
            EXPECT_LT(std::abs(channel.front()), 0.01f);
            EXPECT_LT(std::abs(channel.back()), 0.003f);
        }
    }
}

TEST(BakedSounds, EveryTakeIsCleanAndAsLoudAsItsRecipeSays) {
    for (const Node& recipe : Entries("recipes/sounds")) {
        const Effect effect = Effect::Read(recipe);
        // Takes are numbered from 1, and the number is the file's name under the recipe's key.
        for (int take = 1; take <= effect.takes; ++take) {
            const std::string asset = fmt::format("{}/{}", recipe.Key(), take);
            SCOPED_TRACE(asset);
            const Wave wave = Decoded(asset);
            ExpectNoClipOrClick(wave, effect.loop > 0);
            EXPECT_NEAR(PeakLoudness(wave), kEffectLoudness + effect.level, 3);
        }
    }
}

TEST(BakedSounds, TheMusicIsCleanEvenAndLongEnough) {
    int tracks = 0;
    for (const Node& score : Entries("scores")) {
        SCOPED_TRACE(score.Key());
        const Wave wave = Decoded(score.Key());
        ExpectNoClipOrClick(wave, false);
        // Other scores only have to be free of clips and clicks. Length and loudness are asked of
        // music alone.
        if (!score.Key().starts_with("music/")) continue;
        ++tracks;
        EXPECT_GT(ToSeconds(wave[0].size()), 60);
        EXPECT_NEAR(MeanLoudness(wave), kMusicLoudness, 0.5);
    }
    EXPECT_GE(tracks, 6);
}

TEST(Effect, ASeedAlwaysGivesTheSameFileAndAnotherSeedAnotherTake) {
    const Effect effect = Effect::Read(Node::Parse("layers: [{noise: band, pitch: 900, decay: 0.1}]", "puff.yaml"));
    // Comparing encoded bytes holds the encoder to the same output each time, as well as the
    // render.
    EXPECT_EQ(EncodeOgg(effect.Render(1)), EncodeOgg(effect.Render(1)));
    EXPECT_NE(effect.Render(1), effect.Render(2));
}

}
}
