/*
 * Checks the game's content in three ways. The content check runs over the assets of each variant,
 * and over broken files made here to prove that it finds them. A survey of the levels must leave
 * no quest type, seed or achievement unused. Last, labels built from small templates are measured
 * with made-up texts in several languages, and the errors logged are compared with those expected.
 */
#include "engine/scene/template_reader.h"
#include "engine/ui/test_ui.h"
#include "game/foundation/register.h"
#include "game/quests/register.h"
#include "services/device/device.h"
#include "services/store/store.h"
#include "support/test_game.h"
#include "tools/content/content_check.h"
#include "tools/content/coverage.h"
#include "tools/content/text_fit.h"

namespace game {
namespace {

class Content : public TestGame, public testing::WithParamInterface<const char*> {
protected:
    Content() : TestGame({.variant = GetParam()}) {}
};

TEST_P(Content, EverySceneAndTemplateIsSound) {
    CheckContent();
}

// The last argument names each test by its variant, as in
// "Variants/Content.EverySceneAndTemplateIsSound/cat".
INSTANTIATE_TEST_SUITE_P(Variants, Content, testing::Values("cat", "dog"), [](const auto& test) { return test.param; });

using ContentCheck = TestGame;

TEST_F(ContentCheck, FindsFaultsInWhatNothingUses) {
    Write("torn.png", "not a picture");
    Write("templates/forgotten.yaml", "name: a\nMeshRenderer: {material.texture: torn}\nTeleporter: {}");
    CheckContent();
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("forgotten.yaml:3: unknown component 'Teleporter'"),
                                               testing::HasSubstr("forgotten.yaml:2: 'torn' cannot be loaded")));
}

TEST_F(ContentCheck, EveryQuestTypeSeedAndAchievementIsInSomeLevel) {
    const Gaps gaps = FindGaps(Survey());
    EXPECT_THAT(gaps.questTypes, testing::IsEmpty()) << "quest types in no level";
    EXPECT_THAT(gaps.seedKinds, testing::IsEmpty()) << "kinds of seed on nothing";
    EXPECT_THAT(gaps.achievements, testing::IsEmpty()) << "achievements that nothing earns";
}

class TextsFit : public engine::TestUi {
protected:
    TextsFit() {
        world.Add<Device>();
        world.Add<Store>(folder.Path());
        RegisterFoundation(world);
    }
};

TEST_F(TextsFit, ATextThatOverflowsItsLabelInAnyLanguageIsFaulted) {
    Write("texts/en.txt", "1 Play\n2 Go\n3 {0} coins");
    Write("texts/de.txt", "1 Donaudampfschifffahrtskapitän\n2 Los geht es jetzt gleich\n3 {0} Münzen");
    Write("texts/ru.txt", "3 {0} монет, и это очень, очень много монет для одной маленькой кошки");
    // The labels are measured as the game shows them: in a hidden window, beside a sibling in a row, and with the
    // value that the label gives in place of "{0}".
    Object& top = Spawn(R"(
children:
  - name: Window
    active: false
    Widget: {size: [420, 40]}
    Layout: {flow: row, spacing: 0}
    children:
      - {name: Icon, Widget: {size: [220, 40]}}
      - {name: Title, Widget: {anchor: across, size: [0, 40]}, Label: {size: 20}, LocalizedText: {m_TextID: 1}}
      - {name: Hint, active: false, Widget: {size: [400, 40]}}
  - {name: Start, Widget: {size: [200, 40]}, Label: {size: 20}, LocalizedText: {m_TextID: 2}}
  - {name: Purse, Widget: {size: [160, 30]}, Label: {size: 20}, LocalizedText: {m_TextID: 3, m_DisplayTextValue: 1000000}})");
    // Icon takes 220 of the 420 in its row, which leaves 200 for Title; Hint is inactive, and its
    // 400 must not count. Text 2 must pass in German, and the texts that ru.txt lacks must raise
    // nothing.
    CheckTextsFit(top, "test");
    EXPECT_THAT(Errors(),
                testing::UnorderedElementsAre(
                    testing::HasSubstr("text 1 does not fit its label in de: \"Donaudampfschifffahrtskapitän\""),
                    testing::HasSubstr("text 3 does not fit its label in ru: \"1000000 монет, и это")));
}

TEST_F(TextsFit, ATextThatTheCodeChoosesIsLaidOutInItsOwnLabel) {
    Write("texts/en.txt", "5001 Vases to smash\n5002 Plants to knock over");
    Write("texts/de.txt",
          "5002 Alle Blumentöpfe auf allen Fensterbänken des ganzen Hauses umwerfen, einen nach dem anderen");
    // The row's template needs the quest components, so they are registered before it is built.
    RegisterQuests(world);
    TemplateReader reader;
    const std::unique_ptr<Object> row = reader.Build(*Asset<Template>("templates/hud/quest_row"), "row");
    CheckTextsFit(*row, "templates/hud/quest_row");
    // German has no text 5001, and only 5002 is long, so exactly one error is due.
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("text 5002 does not fit its label in de")));
}

}
}
