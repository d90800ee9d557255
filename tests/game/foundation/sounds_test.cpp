/*
 * Listens to the game's music, the pet's voice, the saved volumes and the splashes in water. The
 * music player is looked up by its tag at each use, so the helpers stay right after a scene load
 * or a restart. Time is played through the driver, and the tests read the audio sources or the
 * pooled splash objects afterwards.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "game/foundation/save_keys.h"
#include "support/test_level.h"

namespace game {
namespace {

class SoundsTest : public TestLevel {
protected:
    static AudioSource& Music() { return *FindByTag("MusicPlayer")->Get<AudioSource>(); }
    static bool PetTalks() { return FindObject("MusicPlayer/Ambience")->Get<AudioSource>()->IsPlaying(); }
};

TEST_F(SoundsTest, OneTrackFollowsAnotherAndEveryLoadStartsAfresh) {
    EnterBareLevel();
    ASSERT_TRUE(driver->PlayUntil([] { return !Music().IsPlaying(); }, 100));
    driver->Play(4);
    // More than 0.9 seconds played after a wait of 4 means that the next track began within about
    // 3.1 seconds of the last one's end.
    EXPECT_GT(Music().PlaybackTime(), 0.9f);

    driver->Load("LoadingStart");
    driver->Step(2);
    EXPECT_EQ(FindAllByTag("MusicPlayer").size(), 1u);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_LT(Music().PlaybackTime(), 0.2f);
}

TEST_F(SoundsTest, TheDanceClubHushesMusicAndPetUntilItIsLeft) {
    if (Use<Scenes>().BuildIndex("DancingClub") < 0) {
        Write("club.yaml", "objects: []");
        Use<Scenes>().AddToBuild("DancingClub", "club");
    }
    driver->Step();
    driver->Load("DancingClub");
    // PlayUntil gives false when its time runs out, so neither was heard in the whole 30 seconds.
    EXPECT_FALSE(driver->PlayUntil([] { return Music().IsPlaying() || PetTalks(); }, 30));
    EnterBareLevel();
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_TRUE(driver->PlayUntil(PetTalks, 15));
}

TEST_F(SoundsTest, TheSavedVolumesHoldFromTheFirstFrame) {
    Use<Store>().SetFloat(keys::kMusicVolume, 0.25f);
    Use<Store>().SetFloat(keys::kSoundVolume, 0);
    Restart();
    driver->Step();
    EXPECT_EQ(Music().volume, 0.25f);
    // Sounds are silenced through the listener, whose volume is 0 here. The music has to ignore it
    // to keep its own 0.25.
    EXPECT_TRUE(Music().ignoreListenerVolume);
    EXPECT_EQ(Use<Audio>().listenerVolume, 0);
}

TEST_F(SoundsTest, ASplashGrowsWithTheFallAndReturnsToItsPool) {
    EnterBareLevel();
    Spawn("{tag: Water, position: [0, 20, 0], BoxCollider: {size: [9, 10, 9], trigger: true}}");
    // A fall at 1.5 makes no splash, one at 30 a splash of size 4, and one at 80 a splash of size
    // 6.
    for (const auto& [speed, size] : {std::pair(1.5f, 0.0f), {30, 4}, {80, 6}}) {
        Object& stone = Spawn("{Body: {useGravity: false, drag: 0}, SphereCollider: {}, Velocity: {}, WaterSplash: {}}",
                              {.position = Vec3(0, 25.5f + speed / 5, 0)});
        stone.Get<Body>()->SetVelocity(-kUp * speed);
        driver->Play(0.3f);
        const Object* splash = FindObject("PooledSplash");
        EXPECT_NEAR(splash ? splash->LocalScale().x : 0, size, 0.2f);
        stone.Destroy();
        driver->Play(2);
        EXPECT_FALSE(FindObject("PooledSplash"));
    }
}

}
}
