/*
 * Reads tables of numbered texts, checks the languages against English and follows a text from its
 * file to a label on the screen. The fixture puts up the device, the store and the foundation, and
 * tests write their own language files where they need known texts. Which language is loaded comes
 * from the device or from the number in the store, and labels take up a change when they are sent
 * OnLanguageChange.
 */
#include "engine/ui/label.h"
#include "engine/ui/test_ui.h"
#include "game/foundation/register.h"
#include "game/foundation/texts/localization_manager.h"
#include "services/device/device.h"
#include "services/store/store.h"

namespace game {
namespace {

class Texts : public TestUi {
protected:
    Texts() {
        world.Add<Device>();
        world.Add<Store>(folder.Path());
        RegisterFoundation(world);
    }

    void WriteLanguages() const {
        Write("texts/en.txt", "0 zero\n1 one\n2 two\n3 three");
        // German lacks 0 and 3 and has an empty 2, to try the fallback. The doubled backslash
        // writes the two characters \n into the file, which the label later shows as a line break.
        Write("texts/de.txt", "1 grün\\n{0} {\n2 \n");
        for (const std::string code : {"es", "ko", "cs", "ru", "cn", "jp"})
            Write("texts/" + code + ".txt", "1 " + code);
    }
};

TEST(TextTable, TakesOnlyLinesThatBeginWithAnId) {
    const TextTable table("12  word\r13\r\nabc def\n+4 a b\n-5 c\n99999999999 d\n6x e\n12 again", "xx.txt");
    // One space parts the id from its text, so the second space stays in " word", and the carriage
    // return ends it. The first 12 wins over the later one. An id without text, one too large for
    // an int and one with a letter in it give no entry.
    EXPECT_THAT(table.Entries(), testing::UnorderedElementsAre(testing::Pair(12, " word"), testing::Pair(4, "a b"),
                                                               testing::Pair(-5, "c")));
    EXPECT_THAT(table.Faults(), testing::ElementsAre(testing::StartsWith("xx.txt:7")));
}

TEST_F(Texts, EveryLanguageOfTheGameIsSound) {
    CheckTexts();
}

TEST_F(Texts, ALanguageThatLacksATextItsPlaceholdersOrAGlyphIsFaulted) {
    Write("texts/en.txt", "1 one\n2 {0} coins\n3 {0} of {0}\n4 four\n5 {0}");
    Write("texts/de.txt", "1 eins\n3 {0} von {0}\n4 vier \U0010FFF0\n5 {0");
    // Spanish drops a placeholder in 2, swaps {0} for {1} in 3 though the number of them is the
    // same, and has a stray brace in 5.
    Write("texts/es.txt", "1 uno\n2 monedas\n3 {0} de {1}\n4 cuatro\n5 {0}}");
    Write("texts/jp.txt", "1 一つ\n2 コイン{0}枚\n3 {0}の{0}\n4 四\n5 {0}");
    CheckTexts();
    const std::vector<std::string> errors = Errors();
    EXPECT_THAT(errors, testing::IsSupersetOf({
                            "Text 2 is missing in 'de'.",
                            "Text 4 in 'de' has characters that no font has: \U0010FFF0",
                            "Text 5 in 'de' and its English differ in their placeholders.",
                            "Text 2 in 'es' and its English differ in their placeholders.",
                            "Text 3 in 'es' and its English differ in their placeholders.",
                            "Text 5 in 'es' and its English differ in their placeholders.",
                        }));
    // Japanese moves its placeholders to other places in the sentence, which is no fault.
    EXPECT_THAT(errors, testing::Not(testing::Contains(testing::HasSubstr("'jp'"))));
}

TEST_F(Texts, FollowTheDeviceAndFallBackToEnglish) {
    WriteLanguages();
    LocalizationManager& texts = LocalizationManager::Instance();
    // Some languages stand in for a near one, such as cs for sk, and one without a table, fi, gets
    // the English "one".
    const std::pair<const char*, const char*> devices[] = {{"es", "es"}, {"ko", "ko"}, {"sk", "cs"}, {"uk", "ru"},
                                                           {"zh", "cn"}, {"ja", "jp"}, {"fi", "one"}};
    for (const auto& [language, expected] : devices) {
        Use<Device>().language = language;
        texts.LoadSystemLanguage();
        EXPECT_EQ(texts.GetText(1), expected);
    }
    texts.Load("de");
    texts.Load("nowhere");
    // A load that fails leaves the language as it was.
    EXPECT_EQ(texts.CurrentLanguage(), "de");
    // Text 0 is empty even though English has one, 2 and 3 come from English because German has
    // them empty or not at all, and 4 is in neither.
    EXPECT_EQ(texts.GetText(0) + texts.GetText(2) + texts.GetText(3) + texts.GetText(4), "twothree");
}

TEST_F(Texts, LabelsFollowTheChosenLanguageAndUnknownIdsAreFaults) {
    WriteLanguages();
    Object& object =
        Spawn("{Label: {}, LocalizedText: {m_TextID: 1, m_IsUpperCase: true, m_DisplayTextValue: '{0}}'}}");
    EXPECT_EQ(object.Get<Label>()->text, "ONE");
    Use<Store>().SetInt("language", 7);
    LocalizationManager::Instance().ReloadLanguage(false);
    object.Broadcast("OnLanguageChange");
    // The value {0}} goes into the text once and is not searched for placeholders again, and the
    // lone brace at the end stays. Upper case reaches the ü too.
    EXPECT_EQ(object.Get<Label>()->ShownText(), "GRÜN\n{0}} {");

    // The component with the bad id stands on the second line of this description, which is where
    // the error must point.
    Spawn("Label: {}\nLocalizedText: {m_TextID: 4}");
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("test:2: unknown text id 4")));
}

}
}
