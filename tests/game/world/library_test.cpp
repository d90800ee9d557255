#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "support/test_level.h"

namespace game {
namespace {

/// The scholar's house's fixtures on a bare floor.
class LibraryTest : public TestLevel {
protected:
    LibraryTest() { EnterBareLevel(); }

    static Object& Mover() { return *Cat().Owner().Parent(); }
};

// Each is set off by the cat's brushing past it, not by the cat appearing beside it, and plays once to its end.
TEST_F(LibraryTest, FixturesPlayWhenTheCatBrushesPastButNotAsTheLevelStarts) {
    // Each, and where a cat brushes it: the ladder's foot stands out from the shelves that it leans on.
    const std::pair<const char*, float> fixtures[] = {
        {"library/floor_globe", -4.6f}, {"library/rolling_ladder", -4.3f}, {"library/typewriter", -4.9f}};
    for (const auto& [fixture, brushedAt] : fixtures) {
        SCOPED_TRACE(fixture);
        Object& thing = Spawn(fmt::format("{{template: templates/{}, position: [0.1, 0, -5]}}", fixture));
        ClipPlayer& clip = *thing.Get<ClipPlayer>();
        Mover().SetPosition({0.1f, 0.01f, -5});
        driver->Play(1.5f);
        EXPECT_FALSE(clip.IsPlaying());

        Mover().SetPosition({3, 0.01f, -5});
        driver->Play(0.5f);
        Mover().SetPosition({0.1f, 0.01f, brushedAt});
        driver->Play(0.5f);
        EXPECT_TRUE(clip.IsPlaying());
        EXPECT_TRUE(thing.Get<AudioSource>()->IsPlaying());
        Mover().SetPosition({3, 0.01f, -5});
        driver->Play(4);
        EXPECT_FALSE(clip.IsPlaying());
        thing.Destroy();
        driver->Play(0.1f);
    }
}

}
}
