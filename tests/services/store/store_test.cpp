/*
 * Checks that saved values outlast closing, kills, damage, a second open store and failed writes.
 * Each store test has a temporary folder and opens stores on it in turn, so a later one reads what
 * an earlier one left on disk. The last test drives the background writer alone, with a callback
 * in place of the disk.
 */
#include "services/store/store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "services/store/save_writer.h"

namespace services {
namespace {

using namespace std::chrono_literals;

class StoreTest : public testing::Test {
protected:
    TemporaryFolder temporary;
    const std::filesystem::path& folder = temporary.Path();
};

TEST_F(StoreTest, KeepsTypedValuesAcrossRuns) {
    {
        Store store(folder);
        store.SetInt("coins", 7);
        store.SetFloat("volume", 1);
        store.SetString("'; DROP TABLE store; --", "12");
        store.SetInt("gone", 1);
        store.Commit();
        // Comes after the last commit, so it reaches the save only as the store closes at the end
        // of the block.
        store.Delete("gone");
    }
    const Store store(folder);
    EXPECT_EQ(store.All(), (StoreValues{{"coins", 7}, {"volume", 1.0f}, {"'; DROP TABLE store; --", "12"}}));
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetString("coins"), "");
}

TEST_F(StoreTest, AKillNeverSplitsAFrame) {
    for (int round = 0; round < 12; ++round) {
        const pid_t game = fork();
        if (game == 0) {
            // The sum of coins and hats is 0 at each frame's end and -1 between the two sets.
            // Killed in the sleep with coins at -4 and hats at 3, the game must leave a whole
            // frame such as -3 and 3, so Flush may not save half of one.
            for (Store store(folder);; store.OnFrameEnd()) {
                store.SetInt("coins", store.GetInt("coins") - 1);
                store.Flush();
                std::this_thread::sleep_for(50us);
                store.SetInt("hats", store.GetInt("hats") + 1);
            }
        }
        std::this_thread::sleep_for(round == 0 ? 1s : round * 7ms);
        kill(game, SIGKILL);
        // The killed game must be gone before the save is opened again, since a store opened
        // beside another is Unsaved.
        waitpid(game, nullptr, 0);

        const Store store(folder);
        EXPECT_EQ(store.GetCondition(), Store::Condition::Sound);
        EXPECT_EQ(store.GetInt("coins") + store.GetInt("hats"), 0);
    }
    // An empty save also sums to 0, so this shows that frames were saved at all.
    EXPECT_GT(Store(folder).GetInt("hats"), 0);
}

TEST_F(StoreTest, DamagedSavesAreSetAsideAndNeverOverwritten) {
    Store(folder).SetString("long", std::string(20000, 'x'));
    const std::string damaged[] = {ReadFile(folder / "save.db").substr(0, 6000), std::string(5000, 'z')};
    for (const std::string& bytes : damaged) {
        WriteFile(folder / "save.db", bytes);
        Store store(folder);
        EXPECT_EQ(store.GetCondition(), Store::Condition::Damaged);
        store.SetInt("coins", 5);
    }
    EXPECT_EQ(ReadFile(folder / "save.damaged-1.db"), damaged[0]);
    EXPECT_EQ(ReadFile(folder / "save.damaged-2.db"), damaged[1]);
    EXPECT_EQ(Store(folder).GetInt("coins"), 5);
}

TEST_F(StoreTest, ASecondGamePlaysOnACopy) {
    Store first(folder);
    first.SetInt("coins", 5);
    first.Commit();
    Store second(folder);
    EXPECT_EQ(second.GetCondition(), Store::Condition::Unsaved);
    second.SetInt("coins", 9);
    second.Commit();
    EXPECT_EQ(Store(folder).GetInt("coins"), 5);
}

TEST(SaveWriter, AFailedWriteIsLoggedOnceAndTriedAgainUnasked) {
    LogCapture log;
    std::atomic<bool> full = true;
    std::atomic<bool> saved = false;
    SaveWriter writer([&](const StoreChanges& changes) {
        if (full) throw SaveError("the disk is full", false);
        saved = changes == StoreChanges{{"coins", 2}, {"hats", 1}};
    });
    writer.Submit({{"coins", 1}, {"hats", 1}}, true);
    writer.Wait();
    // Joins the change that failed: coins 2 replaces coins 1 and hats 1 stays, which is the pair
    // that the callback looks for.
    writer.Submit({{"coins", 2}}, false);
    writer.Wait();
    full = false;
    // Nothing is submitted once `full` is cleared, so only the writer's own retry can set `saved`,
    // within about ten seconds.
    for (int tries = 0; tries < 1000 && !saved; ++tries) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(saved);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("the disk is full")));
}

}
}
