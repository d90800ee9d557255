#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "support/test_game.h"
#include "tools/driver/random_input.h"

namespace game {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::HasSubstr;
using testing::IsSupersetOf;

class BadSave : public TestGame {
protected:
    /// Plays on what the save holds: the menu and its screens, and then a house, with a player's hands all over them.
    void PlayThrough() {
        ASSERT_TRUE(driver->PlayUntil([] { return ActiveSceneName() == kMenuScene; }, 15));
        RandomInput(*driver, 1).Play(900);
        EnterLevel(kFirstLevel);
        RandomInput(*driver, 2).Play(600);
    }

    /// Each key as a new save has it.
    StoreValues FreshSave() { return Use<Store>().All(); }

    static void Write(const StoreValues& values) {
        for (const auto& [key, value] : values) Use<Store>().Set(key, value);
    }
};

/// A value of another type than the key's.
StoreValue OfTheWrongType(const StoreValue& value) {
    if (std::holds_alternative<std::string>(value)) return 12345;
    return std::string("garbage");
}

/// A value of the key's type that no game writes, as far out as its type goes.
StoreValue OutOfRange(const StoreValue& value) {
    if (std::holds_alternative<int>(value)) return -2147483647;
    if (std::holds_alternative<float>(value)) return std::numeric_limits<float>::quiet_NaN();
    return std::string(100000, '\xff');
}

TEST_F(BadSave, KeysThatHoldWhatTheyCannotFallBackAndTheRestIsKept) {
    const struct {
        std::string_view key;
        StoreValue saved;
        StoreValue read;
    } cases[] = {
        // What still reads as the right thing is kept, in the right type.
        {"coins", 2500.0f, 2500},
        {"coins", "2500", 2500},
        {"SetMusic", 1, 1.0f},
        {"cepice7", 1.0f, 1},
        // Anything else falls back to what a new save starts with.
        {"coins", "lots", 100},
        {"coins", -5, 100},
        {"coins", 3e9f, 100},
        {"typKocky", 9, 1},
        {"skin", 15, 0},
        {"language", -1, 0},
        {"costume", -2, -1},
        {"langOkno", "yes", 1},
        {"SetMusic", std::numeric_limits<float>::infinity(), 0.8f},
        {"SetSound", 1.5f, 1.0f},
        {"SetQualityLevel", "high", 0.0f},
        {"Reklamy", -1.0f, 0.0f},
        {"cepice1", 7, 1},
        {"cepice40", 2, 0},
        {"1", "owned", 1},
        {"starsForLevel_dum4", 4, 0},
        {"catName", 7, ""},
        {"LastRewardTime_2", 3.5f, ""},
        {"LastReward", "monday", 0},
        // The game knows nothing of these, so they stay as they are.
        {"15", "fifteen", "fifteen"},
        {"someone else's", -1.0f, -1.0f},
    };
    // Each start tries each key once, on a save that also holds what it should.
    std::vector<bool> tried(std::size(cases));
    while (std::ranges::count(tried, false) > 0) {
        std::map<std::string_view, size_t> round;
        for (size_t index = 0; index < std::size(cases); ++index) {
            if (!tried[index] && round.emplace(cases[index].key, index).second)
                Use<Store>().Set(cases[index].key, cases[index].saved);
        }
        Use<Store>().SetInt("cepice3", 1);
        Restart();
        for (const auto& [key, index] : round) {
            tried[index] = true;
            EXPECT_EQ(Use<Store>().All().at(std::string(key)), cases[index].read) << key;
        }
        EXPECT_EQ(Use<Store>().GetInt("cepice3"), 1);
    }
}

TEST_F(BadSave, EveryKeyOfTheWrongTypeAtOnceStillPlays) {
    const StoreValues fresh = FreshSave();
    StoreValues bad;
    for (const auto& [key, value] : fresh) bad.emplace(key, OfTheWrongType(value));
    // Texts of the right type that do not read.
    bad.emplace("LevelsChampion", "{\"level\": [");
    bad.emplace("EquipmentCollector", "{\"level\": 99, \"score\": -1}");
    bad.emplace("LastRewardTime", "yesterday");
    bad.emplace("TimedRewardsTime", "9999-99-99T99:99:99");
    Write(bad);
    Restart();
    EXPECT_THAT(Use<Store>().All(),
                IsSupersetOf(
                    StoreValues{{"coins", 100}, {"typKocky", 1}, {"SetMusic", 0.8f}, {"cepice1", 1}, {"catName", ""}}));
    PlayThrough();
}

TEST_F(BadSave, EveryKeyOutOfRangeAtOnceStillPlays) {
    StoreValues bad;
    for (const auto& [key, value] : FreshSave()) bad.emplace(key, OutOfRange(value));
    // Indices that are in range for the save but that no item of the game has.
    for (const char* key : {"cepice", "brejle", "costume", "domecek", "flags", "collar", "pendant", "clothes"})
        bad.insert_or_assign(key, 1000);
    Write(bad);
    Restart();
    PlayThrough();
    // Only the cat's dressing can tell that an index is past the items, and it says so.
    EXPECT_THAT(Errors(), Each(AnyOf(HasSubstr("which does not exist"), HasSubstr("There is no costume"))));
}

/// Each key in turn: slow, and run on demand.
TEST_F(BadSave, DISABLED_EachKeyOfTheWrongTypeOrOutOfRangeStillPlays) {
    const StoreValues fresh = FreshSave();
    for (const auto& [key, value] : fresh) {
        for (const StoreValue& bad : {OfTheWrongType(value), OutOfRange(value)}) {
            SCOPED_TRACE(key);
            Write(fresh);
            Use<Store>().Set(key, bad);
            Restart();
            PlayThrough();
            EXPECT_THAT(Errors(), Each(AnyOf(HasSubstr("which does not exist"), HasSubstr("There is no costume"))));
        }
    }
}

}
}
