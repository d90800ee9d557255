/*
 * Boots a small world from a scene with the boot screen and the save notice, and checks when the
 * menu follows and that a damaged save is reported. Boot opens the store, so a test that wants a
 * bad save must write it before.
 */
#include "engine/ui/test_ui.h"
#include "game/foundation/register.h"
#include "services/device/device.h"
#include "services/store/store.h"

namespace game {
namespace {

class Booting : public TestUi {
protected:
    void Boot() {
        Write("scenes/menu.yaml", "objects: []");
        AddScene("boot", "objects: [{template: templates/hud/boot_screen}, {template: templates/hud/save_notice}]");
        world.Add<Device>();
        world.Add<Store>(folder.Path());
        RegisterFoundation(world);
        Use<Scenes>().Load("boot");
    }
};

TEST_F(Booting, GoesOnToTheMenuAfterTenSeconds) {
    Boot();
    Play(9.9f);
    EXPECT_EQ(Use<Scenes>().Active().Name(), "boot");
    EXPECT_FALSE(Use<Ui>().HasModal());
    Play(1);
    EXPECT_EQ(Use<Scenes>().Active().Name(), "menu");
}

TEST_F(Booting, TellsOfADamagedSaveUntilThePlayerAnswers) {
    Write("save.db", std::string(4096, 'x'));
    Boot();
    Play(11);
    ASSERT_EQ(Use<Scenes>().Active().Name(), "menu");
    // The notice is still open although the boot scene has given way to the menu.
    ASSERT_TRUE(Use<Ui>().HasModal());
    Tap(CenterOf("Okay"));
    EXPECT_FALSE(Use<Ui>().HasModal());
}

}
}
