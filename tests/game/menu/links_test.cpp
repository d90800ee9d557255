/*
 * Checks that the menu's link buttons follow the settings file: a button shows when its link is
 * set, and a tap opens that link. Start restarts the game and waits for the menu, so it has to be
 * called again after the settings are written. What was opened is read from the log.
 */
#include "game/foundation/scene_names.h"
#include "support/test_game.h"
#include "tools/driver/targets.h"

namespace game {
namespace {

class MenuLinks : public TestGame {
protected:
    void Start() {
        Restart();
        driver->PlayUntil([] { return ActiveSceneName() == kMenuScene; }, 20);
        driver->Play(1);
    }
    std::vector<std::string> Opened(std::string_view button) {
        // Older lines are taken out first, so that what is found below comes from this tap.
        driver->log.Take();
        driver->Tap(button);
        std::vector<std::string> opened;
        for (const LogLine& line : driver->log.Take()) {
            // The prefix "Opening " is 8 characters long, and what follows it is the address.
            if (line.text.starts_with("Opening ")) opened.push_back(line.text.substr(8));
        }
        return opened;
    }
};

TEST_F(MenuLinks, AButtonIsThereOnlyWhileItsLinkIsSetAndOpensIt) {
    Start();
    for (const char* button : {"CommunityLink", "SocialLink", "VideoLink", "MoreGames", "PaidEdition"}) {
        EXPECT_FALSE(IsShown(button)) << button;
    }
    Write("settings/links.yaml", "community: https://example.org/club\npaidEditionStoreId: com.example.full\n");
    Start();
    EXPECT_THAT(Opened("CommunityLink"), testing::ElementsAre("https://example.org/club"));
    // The setting holds just the id of the store page, and the button puts the market address
    // before it.
    EXPECT_THAT(Opened("PaidEdition"), testing::ElementsAre("market://details?id=com.example.full"));
    EXPECT_FALSE(IsShown("SocialLink"));

    // The map hides the corner's links and shows them again, but not one that has none.
    driver->Tap(">play");
    driver->Play(1);
    EXPECT_FALSE(IsShown("CommunityLink"));
    driver->Tap(">back");
    driver->Play(1);
    EXPECT_TRUE(IsShown("CommunityLink"));
    EXPECT_FALSE(IsShown("SocialLink"));
}

}
}
