#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "game/commerce/shop.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "services/purchases/purchases.h"
#include "support/test_game.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPack = "mirrow_1000";
constexpr int kPackCoins = 1000;
/// Fewer in a run than the save remembers of the transactions that it has credited, so that the test sees them all.
constexpr int kMostPacks = 20;
/// As a new save of this edition starts.
constexpr int kStartingCoins = 100;

/// What is for sale, from the first that a new save does not own up to the last.
struct Sold {
    Family family;
    int first;
    int last;
};
constexpr Sold kSold[] = {{Family::Skin, 2, 14},
                          {Family::Hat, 2, 17},
                          {Family::Glasses, 1, 34},
                          {Family::Flag, 1, 27},
                          {Family::Pendant, 1, 16}};

void BuyAPack(Driver& driver) {
    Use<Purchases>().Purchase(kPack);
    try {
        driver.Tap("Choices/Buy");
    } catch (const DriverError&) {
        // The sheet of a purchase that was not answered before is still open.
    }
}

/// The menu, with a player who buys a pack of coins from the store first, and then whatever the coins allow, and a
/// pack now and then, until the game is killed. It says when it has bought the first pack.
[[noreturn]] void SpendAndEarn(const DriverOptions& options, uint64_t seed, int ready) {
    try {
        Driver driver(options);
        // As an old save that has had what it owned counted for the achievements: a new one counts it a second after
        // the game starts, the free items too, and would be counted again after a kill within that second.
        Use<Store>().SetInt(keys::kOldPurchasesCounted, 1);
        driver.Load(kMenuScene);
        BuyAPack(driver);
        [[maybe_unused]] const auto told = write(ready, "!", 1);
        Random random(seed);
        int packs = 1;
        for (;;) {
            const float roll = random.Float();
            if (roll < 0.5f) {
                const Sold& sold = random.Pick(kSold);
                Buy({sold.family, random.Int(sold.first, sold.last + 1)});
            } else if (roll < 0.502f && ++packs < kMostPacks) {
                BuyAPack(driver);
            }
            driver.Step();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "The game broke before it was killed: {}\n", error.what());
    }
    _exit(EXIT_FAILURE);
}

std::set<std::string> CreditedIn(const Store& save) {
    std::set<std::string> credited;
    std::istringstream words(save.GetString(keys::kCreditedPurchases));
    for (std::string transaction; words >> transaction;) credited.insert(transaction);
    return credited;
}

/// What the store was paid for and the game has not yet confirmed that it credited.
std::set<std::string> PendingIn(const fs::path& folder) {
    std::set<std::string> pending;
    std::ifstream lines(folder / "test-store.txt");
    for (std::string transaction, product; lines >> transaction >> product;) pending.insert(transaction);
    return pending;
}

/// The coins that the collector's achievement has paid out for purchases, and the purchases that it has counted.
std::pair<int, int> CollectedIn(const Store& save) {
    const Node items = Node::Load(ShareFolder() / "assets/settings/achievements.yaml")["items"];
    const auto collector =
        std::ranges::find_if(items, [](const Node& item) { return item["questName"].Text() == "EquipmentCollector"; });
    const auto record = nlohmann::json::parse(save.GetString("EquipmentCollector"), nullptr, false);
    if (collector == items.end() || !record.is_object()) return {0, 0};
    const auto goals = (*collector)["goals"].As<std::vector<int>>();
    const auto rewards = (*collector)["rewards"].As<std::vector<int>>();
    const int reached = record.value("isAccomplished", false) ? std::ssize(goals) : record.value("level", 0);
    int paid = 0;
    int counted = record.value("score", 0);
    for (int tier = 0; tier < reached; ++tier) {
        paid += rewards[tier];
        counted += goals[tier];
    }
    return {paid, counted};
}

/// What the items that the save owns cost, and how many they are.
std::pair<int, int> BoughtIn(const Store& save) {
    int spent = 0;
    int bought = 0;
    for (const Sold& sold : kSold) {
        for (int index = sold.first; index <= sold.last; ++index) {
            const Item item{sold.family, index};
            if (save.GetInt(keys::Owned(Word(sold.family), index)) != 1) continue;
            spent += Price(item);
            ++bought;
        }
    }
    return {spent, bought};
}

/// Reckons up what the save holds: the coins and what they bought come to what the game started with, what the
/// achievement paid for the purchases and what the store was paid for and the game credited.
class Ledger {
public:
    explicit Ledger(const fs::path& folder) : folder(folder) {}

    void Check() {
        const Store save(folder);
        ASSERT_EQ(save.GetCondition(), Store::Condition::Sound);
        const auto [spent, bought] = BoughtIn(save);
        const auto [prizes, counted] = CollectedIn(save);
        // Each purchase is a step of the achievement, which stops counting once it is won.
        if (IsWon(save)) {
            EXPECT_GE(bought, counted);
        } else {
            EXPECT_EQ(bought, counted) << "a purchase and its achievement's step were not saved together";
        }
        if (!save.Has(keys::kCoins)) {
            EXPECT_EQ(bought, 0) << "a purchase was saved without the coins that paid for it";
            return;
        }
        const std::set<std::string> nowCredited = CreditedIn(save);
        credited.insert(nowCredited.begin(), nowCredited.end());
        const std::set<std::string> nowPending = PendingIn(folder);
        for (const std::string& transaction : pending) {
            EXPECT_TRUE(credited.contains(transaction) || nowPending.contains(transaction))
                << "a purchase that the store was paid for was forgotten";
        }
        pending = nowPending;
        EXPECT_EQ(save.GetInt(keys::kCoins) + spent,
                  kStartingCoins + prizes + kPackCoins * static_cast<int>(credited.size()));
    }

    size_t Credited() const { return credited.size(); }
    bool AllCredited() const { return std::ranges::includes(credited, pending); }

private:
    static bool IsWon(const Store& save) {
        const auto record = nlohmann::json::parse(save.GetString("EquipmentCollector"), nullptr, false);
        return record.is_object() && record.value("isAccomplished", false);
    }

    fs::path folder;
    std::set<std::string> credited;
    std::set<std::string> pending;
};

/// Kills the game at random moments while it spends and earns, and checks the save after each kill, and again once a
/// last start has credited what was paid for before the last kill.
void KillAtRandom(int kills) {
    const TemporaryFolder data;
    const DriverOptions options{.data = data.Path(), .extraAssets = {fs::absolute("assets")}};
    Random random(11);
    Ledger ledger(data.Path());
    for (int round = 0; round < kills; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t game = fork();
        if (game == 0) SpendAndEarn(options, round + 1, ready[1]);
        close(ready[1]);
        // Every other round from the start, which catches it before its first save as well as after; the others once
        // it has bought its first pack, however slow the machine, and then at any moment while it is buying.
        char told = 0;
        if (round % 2 == 1) {
            ASSERT_EQ(read(ready[0], &told, 1), 1) << "the game broke before it bought anything";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Int(50, 2500)));
        close(ready[0]);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself";
        SCOPED_TRACE(round);
        ledger.Check();
    }
    {
        Driver driver(options);
        driver.Load(kMenuScene);
        driver.Step(10);
    }
    ledger.Check();
    EXPECT_TRUE(ledger.AllCredited());
    EXPECT_GT(ledger.Credited(), 0u) << "the game was killed too soon to buy anything";
}

TEST(KilledGame, NeverLosesNorDoublesACoinOrAnItem) {
    KillAtRandom(5);
}

TEST(KilledGame, DISABLED_NeverLosesNorDoublesACoinOrAnItemInTwoHundredKills) {
    KillAtRandom(200);
}

}
}
