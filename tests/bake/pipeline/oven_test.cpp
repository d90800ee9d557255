/*
 * Bakes two small recipes and an index inside a temporary folder, and checks which jobs run again,
 * what comes back from the cache, and what a failed or partial bake leaves behind. The tests
 * change recipes, settings or files between calls of Run, so the counts of one call rest on the
 * calls before it.
 */
#include "bake/pipeline/oven.h"

#include <gmock/gmock.h>

#include <future>

#include "engine/core/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// Makes words/NAME.txt of each recipe's word, and an index of the recipes.
std::vector<Job> PlanWords(Sources& sources) {
    std::vector<Job> jobs;
    for (const std::string& path : sources.List("recipes", ".yaml")) {
        const std::string name = "words/" + fs::path(path).stem().string();
        // Name and path are captured by value, because the job runs after this loop has ended. One
        // output is written before the recipe is read, so a recipe without a word fails with an
        // output already made.
        jobs.push_back({name, {"words"}, [=](Workshop& workshop) {
                            workshop.WriteBytes(name + ".first", "written before the recipe is read");
                            workshop.WriteBytes(name + ".txt", workshop.Yaml(path)["word"].Text());
                        }});
    }
    // This job reads the list of recipes but not their text, so editing a recipe leaves it alone
    // while adding one bakes it again.
    jobs.push_back({"index", {}, [](Workshop& workshop) {
                        workshop.WriteBytes("index.txt", std::to_string(workshop.List("recipes", ".yaml").size()));
                    }});
    return jobs;
}

class OvenTest : public testing::Test {
protected:
    OvenTest() {
        Recipe("a", "word: apple");
        Recipe("b", "word: pear");
    }

    void Recipe(const std::string& name, std::string_view text) const {
        WriteFile(settings.sources / "recipes" / (name + ".yaml"), text);
    }
    std::string Baked(const std::string& path) const { return ReadFile(settings.baked / path); }
    BakeReport Run() const { return Bake(planners, settings); }

    TemporaryFolder folder;
    std::vector<Planner> planners{PlanWords};
    // Declared after the folder, since its paths come from it and members are initialised in
    // order.
    OvenSettings settings{.sources = folder.Path() / "assets",
                          .baked = folder.Path() / "baked",
                          .cache = folder.Path() / "cache",
                          .code = {{"engine/core", "1"}, {"bake/pipeline", "1"}, {"bake/words", "1"}},
                          .threads = 3};
};

TEST_F(OvenTest, RebakesOnlyWhatDependsOnAChange) {
    EXPECT_EQ(Run().baked, 3);
    EXPECT_EQ(Run().upToDate, 3);

    Recipe("a", "word: plum");
    EXPECT_EQ(Run().baked, 1);
    EXPECT_EQ(Baked("words/a.txt"), "plum");

    // Both word jobs name this code and the index does not, hence 2.
    settings.code["bake/words"] = "2";
    EXPECT_EQ(Run().baked, 2);

    Recipe("c", "word: fig");
    EXPECT_EQ(Run().baked, 2);
    EXPECT_EQ(Baked("index.txt"), "3");
}

TEST_F(OvenTest, CheckoutsThatBakeAtOnceShareTheWork) {
    OvenSettings other = settings;
    other.baked = folder.Path() / "other";
    auto theirs = std::async(std::launch::async, [&] { return Bake(planners, other); });
    const int ours = Run().baked;
    // Whichever bake gets to a job first, the two counts add up to the 3 jobs.
    EXPECT_EQ(ours + theirs.get().baked, 3);
    EXPECT_EQ(ReadFile(other.baked / "words/b.txt"), "pear");
}

TEST_F(OvenTest, MendsDamagedOutputsAndSurvivesADamagedCache) {
    Run();
    WriteFile(settings.baked / "words/a.txt", "rot");
    EXPECT_EQ(Run().restored, 1);

    WriteFile(settings.baked / "words/a.txt", "rot");
    // Cut to one byte, the cached copies cannot mend the output, so its job has to bake again.
    for (const auto& entry : fs::directory_iterator(settings.cache / "outputs")) fs::resize_file(entry, 1);
    EXPECT_EQ(Run().baked, 1);
    EXPECT_EQ(Baked("words/a.txt"), "apple");
}

TEST_F(OvenTest, ABadRecipeNamesItsLineAndLeavesNothing) {
    Recipe("b", "\nword: [no, text]");
    EXPECT_THAT(Run().errors, ElementsAre(HasSubstr("recipes/b.yaml:2: ")));
    EXPECT_FALSE(fs::exists(settings.baked / "words/b.first"));
    EXPECT_EQ(Baked("words/a.txt"), "apple");
}

TEST_F(OvenTest, OnlyAWholeBakeRemovesStaleOutputs) {
    Run();
    fs::remove_all(settings.sources / "recipes");
    // Matches the index alone, which bakes because its list is now empty.
    settings.only = "ind?x";
    EXPECT_EQ(Run().baked, 1);
    EXPECT_TRUE(fs::exists(settings.baked / "words/a.txt"));
    settings.only.clear();
    Run();
    EXPECT_FALSE(fs::exists(settings.baked / "words"));
}

TEST_F(OvenTest, TheCacheKeepsToItsSize) {
    settings.cacheBytes = 100'000;
    // Nine words of 30'000 bytes make 270'000, well past the limit, so older outputs have to go.
    for (char letter = 'a'; letter < 'j'; ++letter) {
        Recipe("a", "word: " + std::string(30'000, letter));
        Run();
    }
    uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(settings.cache / "outputs")) bytes += entry.file_size();
    EXPECT_LE(bytes, settings.cacheBytes);
    EXPECT_EQ(Run().baked, 0);
}

}
}
