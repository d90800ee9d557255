#include <signal.h>
#include <sys/resource.h>

#include <set>

#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "support/test_game.h"
#include "tools/driver/random_input.h"

namespace game {
namespace {

/// Files stop growing past their size when it is made, as though the disk had filled up.
class FullDisk {
public:
    explicit FullDisk(const std::filesystem::path& file) {
        getrlimit(RLIMIT_FSIZE, &before);
        // A file that would grow is told so, instead of the process being stopped.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit full{static_cast<rlim_t>(std::filesystem::file_size(file)), before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }
    FullDisk(const FullDisk&) = delete;

private:
    rlimit before{};
};

using FullDiskTest = TestGame;

TEST_F(FullDiskTest, TheGamePlaysOnAndTheLastGoodSaveIsKept) {
    Use<Store>().SetInt("cepice5", 1);
    Use<Store>().SetInt(keys::kCoins, 321);
    Restart();
    driver.reset();
    const StoreValues good = Store(data.Path()).All();
    // The coins that the game had along the way, any of which may have been saved before the file filled up.
    std::set<int> had{321};
    const auto note = [&] { had.insert(Use<Store>().GetInt(keys::kCoins)); };
    {
        const FullDisk full(data.Path() / "save.db");
        Restart();
        ASSERT_TRUE(driver->PlayUntil([&] { return note(), ActiveSceneName() == kMenuScene; }, 15));
        // Far more than the file has room for, written in one frame, and then the menu and a house played in.
        for (int key = 0; key < 200; ++key) Use<Store>().SetString(fmt::format("filler{}", key), std::string(500, 'x'));
        const auto play = [&](uint64_t seed, int frames) {
            RandomInput input(*driver, seed);
            for (int played = 0; played < frames; played += 30) input.Play(30), note();
        };
        play(1, 300);
        EnterLevel(kFirstLevel);
        play(2, 600);
        Use<Store>().Commit();
        driver.reset();
        EXPECT_THAT(Errors(), testing::Each(testing::HasSubstr("could not")));
    }
    const Store save(data.Path());
    EXPECT_EQ(save.GetCondition(), Store::Condition::Sound);
    // What fitted in the file may have been written, such as coins that the play earned; what did not is not there
    // at all, and nothing was lost or made up.
    EXPECT_FALSE(save.Has("filler0"));
    EXPECT_TRUE(had.contains(save.GetInt(keys::kCoins))) << save.GetInt(keys::kCoins);
    EXPECT_EQ(save.GetInt("cepice5"), 1);
    for (const auto& [key, value] : good) EXPECT_EQ(save.All().at(key).index(), value.index()) << key;
}

}
}
