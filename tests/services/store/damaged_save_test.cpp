#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "services/store/store.h"

namespace services {
namespace {

namespace fs = std::filesystem;

/// A save much like a player's: a few hundred keys of every type, and one long text that spills over pages.
StoreValues PlayersSave() {
    StoreValues values{{"coins", 12345}, {"SetMusic", 0.5f}, {"catName", "Micka"}};
    for (int item = 0; item < 300; ++item) values.emplace(fmt::format("cepice{}", item), item % 2);
    values.emplace("LevelsChampion", std::string(6000, '{'));
    return values;
}

class DamagedSave : public testing::Test {
protected:
    DamagedSave() {
        Store store(folder);
        for (const auto& [key, value] : PlayersSave()) store.Set(key, value);
    }

    /// Starts twice on the bytes: the first start keeps what it can, and the second finds it all again.
    StoreValues StartOn(const std::string& bytes) {
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry);
        WriteFile(file, bytes);
        StoreValues kept;
        {
            const Store store(folder);
            EXPECT_NE(store.GetCondition(), Store::Condition::Unsaved);
            kept = store.All();
            if (store.GetCondition() == Store::Condition::Damaged) {
                EXPECT_EQ(ReadFile(folder / "save.damaged-1.db"), bytes) << "the damaged save is left as it was";
            }
        }
        const Store again(folder);
        EXPECT_EQ(again.GetCondition(), Store::Condition::Sound);
        EXPECT_EQ(again.All(), kept);
        return kept;
    }

    /// Cuts the save short at each of `lengths`, and returns the most values that one of them kept.
    size_t CutAt(const std::vector<size_t>& lengths) {
        const std::string whole = ReadFile(file);
        const StoreValues all = PlayersSave();
        size_t mostKept = 0;
        for (const size_t length : lengths) {
            SCOPED_TRACE(length);
            const StoreValues kept = StartOn(whole.substr(0, length));
            // A cut loses values; it never makes one up or changes one.
            for (const auto& [key, value] : kept) EXPECT_THAT(all, testing::Contains(testing::Pair(key, value)));
            mostKept = std::max(mostKept, kept.size());
        }
        return mostKept;
    }

    /// Cuts the save short at every `step` bytes.
    void CutEvery(size_t step) {
        std::vector<size_t> lengths;
        for (size_t length = 0; length < fs::file_size(file); length += step) lengths.push_back(length);
        // The long text fills the first pages, and the last ones hold a third of the rest.
        EXPECT_GT(CutAt(lengths), PlayersSave().size() / 4) << "what a cut leaves whole is carried over";
    }

    TemporaryFolder temporary;
    const fs::path& folder = temporary.Path();
    const fs::path file = folder / "save.db";
};

TEST_F(DamagedSave, ACutShortSaveKeepsWhatIsLeftOfIt) {
    CutEvery(257);
}

TEST_F(DamagedSave, ACutJustShortOfAPagesEndMakesUpNoKey) {
    // A page's cells are packed from its end, so those bytes hold the start of its first key.
    const std::string whole = ReadFile(file);
    const size_t page = static_cast<uint8_t>(whole[16]) << 8 | static_cast<uint8_t>(whole[17]);
    std::vector<size_t> lengths;
    for (size_t end = page; end <= whole.size(); end += page) {
        for (const size_t shortBy : {1, 9, 40}) lengths.push_back(end - shortBy);
    }
    CutAt(lengths);
}

TEST_F(DamagedSave, DISABLED_ASaveCutShortAtEveryLengthKeepsWhatIsLeftOfIt) {
    CutEvery(1);
}

TEST_F(DamagedSave, ASaveWithGarbageInItStillStarts) {
    const std::string whole = ReadFile(file);
    Random random(7);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        std::string bytes = whole;
        for (int flips = random.Int(1, 40); flips > 0; --flips) {
            bytes[random.Int(0, static_cast<int>(bytes.size()))] = static_cast<char>(random.Int(0, 256));
        }
        StartOn(bytes);
    }
    StartOn(std::string(10000, '\0'));
    StartOn("SQLite format 3");
}

}
}
