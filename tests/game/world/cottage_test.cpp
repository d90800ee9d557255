#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "support/test_level.h"

namespace game {
namespace {

/// The grandmother's cottage's things on a bare floor.
class CottageTest : public TestLevel {
protected:
    CottageTest() { EnterBareLevel(); }

    static Object& Mover() { return *Cat().Owner().Parent(); }
};

// Each answers the cat once it has settled, plays its clip through with its sound, and is not started again meanwhile.
TEST_F(CottageTest, TheClockTheChairAndTheCanaryAnswerACatThatBrushesPastButNotAsTheLevelStarts) {
    for (const char* thing : {"cuckoo_clock", "rocking_chair", "birdcage"}) {
        SCOPED_TRACE(thing);
        // The cat starts inside its trigger, which must not set it off.
        Object& it = Spawn(fmt::format("{{template: templates/cottage/{}, position: [0, 0, 0.1]}}", thing));
        Mover().SetPosition({0, 0.01f, 0.1f});
        ClipPlayer& clip = *it.Get<ClipPlayer>();
        driver->Play(1.5f);
        EXPECT_FALSE(clip.IsPlaying());

        Mover().SetPosition({3, 0.01f, 3});
        driver->Play(0.5f);
        Mover().SetPosition({0, 0.01f, 0.1f});
        driver->Play(0.5f);
        EXPECT_TRUE(clip.IsPlaying());
        EXPECT_TRUE(it.Get<AudioSource>()->IsPlaying());
        // Brushed again as it plays, it plays on rather than starting over, and ends within four seconds of the first.
        Mover().SetPosition({3, 0.01f, 3});
        driver->Play(0.3f);
        Mover().SetPosition({0, 0.01f, 0.1f});
        driver->Play(0.2f);
        EXPECT_TRUE(clip.IsPlaying());
        Mover().SetPosition({3, 0.01f, 3});
        driver->Play(3.3f);
        EXPECT_FALSE(clip.IsPlaying());
        it.Destroy();
        driver->Play(0.1f);
    }
}

}
}
