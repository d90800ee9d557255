#pragma once

#include "game/foundation/texts/text_id.h"
#include "game/foundation/texts/text_table.h"

namespace game::inline foundation {

/// The game's texts in the player's language, with English for whatever that lacks.
class LocalizationManager {
public:
    static constexpr std::string_view kDefaultLanguage = "en";

    /// Made on first use, and kept for the run.
    static LocalizationManager& Instance();
    LocalizationManager();

    /// Empty for 0 and for an id that no language has. Line breaks are as written: see `WithLineBreaks`.
    const std::string& GetText(int id) const;

    void LoadSystemLanguage();
    /// The language that the save names.
    void LoadApplicationLanguage();
    void ReloadLanguage(bool useSystemLanguage);
    /// A code that has no file changes nothing.
    void Load(std::string_view code);
    const std::string& CurrentLanguage() const { return currentLanguage; }

private:
    void Load(std::string_view code, TextTable& table);

    TextTable database;
    TextTable defaultDatabase;
    std::string currentLanguage;
};

/// A text of the current language, ready for a label, with `value` in place of "{0}".
std::string Localized(int id, std::string_view value = {});
std::string Localized(int id, int value);

/// The texts of a language as its file holds them, if there is one. Repeated ids are logged.
std::optional<TextTable> ReadTexts(std::string_view code);

/// Logs what is wrong in any language's file.
void CheckTexts();

}
