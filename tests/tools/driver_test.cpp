/*
 * Runs a script of command lines against one game and looks for a telling piece of each JSON
 * answer, for good commands and refused ones alike.
 */
#include "support/test_game.h"
#include "tools/driver/commands.h"

namespace game {
namespace {

using DriverCommands = TestGame;

TEST_F(DriverCommands, AnswerEachLineWithJson) {
    Spawn(R"({name: Big Sofa, tag: podlaha, position: [1, 2, 3]})");
    // The order matters, as later lines see what earlier ones did: "find" reports the place that
    // "place" set, "store" lists the name just stored, and "log" shows the error of the failed
    // load.
    const std::pair<const char*, const char*> script[] = {
        {"step 30", R"({"ok":true,"frame":30,"time":0.49)"},
        {R"(place "Big Sofa" 4 5.5 6)", R"({"ok":true})"},
        {"find #podlaha", R"("path":"Big Sofa","tag":"podlaha","active":true,"position":[4,5.5,6])"},
        {"get @GameController playerType", R"({"ok":true,"value":"Cat"})"},
        {R"(store catName string "7")", R"({"ok":true})"},
        {"store", R"("catName":"7",)"},
        {"load menu", R"("scene":"menu","scenes":["menu"])"},
        {"load attic", R"({"ok":false,"error":"the scene 'attic' is not in the build"})"},
        {"log", R"({"level":"error","text":"The scene 'attic')"},
        {"tap >nothing", R"({"ok":false,"error":"nothing visible matches '>nothing'"})"},
        {"key W sideways", "expected down or up"},
        {"touch 1 down", "usage: touch"},
        {"step many", "expected a whole number"},
        {"record stop", R"({"ok":false,"error":"nothing is being recorded"})"},
        {"", R"({"ok":false)"},
    };
    for (const auto& [line, answer] : script) EXPECT_THAT(RunCommand(*driver, line), testing::HasSubstr(answer));
    // Only loading 'attic' logs an error; the other refusals are told in their answers alone.
    EXPECT_EQ(Errors().size(), 1u);
}

}
}
