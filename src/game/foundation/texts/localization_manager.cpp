/*
 * Loads the text tables, looks texts up by id and checks the translations against English.
 * LocalizationManager keeps two tables, the chosen language and a default that fills its gaps.
 * Localized is the way from an id to a finished string. CheckTexts works apart from the manager,
 * reads every language afresh and reports through the log.
 */
#include "game/foundation/texts/localization_manager.h"

#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/ui.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/texts/languages.h"
#include "services/device/device.h"
#include "services/store/store.h"

namespace game::inline foundation {

std::optional<TextTable> ReadTexts(std::string_view code) {
    const std::string path = fmt::format("Texts/{}", code);
    const Asset<TextFile> file = Use<Assets>().Has<TextFile>(path) ? Asset<TextFile>(path) : Asset<TextFile>();
    if (!file) return std::nullopt;
    TextTable table(file->text, *file->where.file);
    // Faults are only logged; the table is still returned and used.
    for (const std::string& fault : table.Faults()) LogError("{}", fault);
    return table;
}

namespace {

/// Korean and Spanish each go by a second code.
std::string_view FileCode(std::string_view code) {
    return code == "kr" ? "ko" : code == "esp" ? "es" : code;
}

}

LocalizationManager& LocalizationManager::Instance() {
    return Use<World>().Ensure<LocalizationManager>();
}

LocalizationManager::LocalizationManager() {
    // This also sets currentLanguage, so choosing the default language next loads nothing:
    // `database` stays empty and GetText answers from the default table.
    Load(kDefaultLanguage, defaultDatabase);
}

const std::string& LocalizationManager::GetText(int id) const {
    static const std::string kNone;
    // Id 0 stands for no text and skips both tables.
    if (id == 0) return kNone;
    const std::string& text = database.Find(id);
    return text.empty() ? defaultDatabase.Find(id) : text;
}

void LocalizationManager::LoadSystemLanguage() {
    // A device language that we lack becomes id 0, English.
    Load(LanguageWithId(LanguageIdForDevice(Use<Device>().language).value_or(0)).code);
}

void LocalizationManager::LoadApplicationLanguage() {
    Load(LanguageWithId(Use<Store>().GetInt(keys::kLanguage)).code);
}

void LocalizationManager::ReloadLanguage(bool useSystemLanguage) {
    // Load ignores a code equal to currentLanguage, so it has to be cleared for the files to be
    // read again.
    currentLanguage.clear();
    useSystemLanguage ? LoadSystemLanguage() : LoadApplicationLanguage();
}

void LocalizationManager::Load(std::string_view code) {
    Load(FileCode(code), database);
}

void LocalizationManager::Load(std::string_view code, TextTable& table) {
    // Both a language already loaded and a missing file end here, with the old table and
    // currentLanguage untouched.
    std::optional<TextTable> loaded = code == currentLanguage ? std::nullopt : ReadTexts(code);
    if (!loaded) return;
    table = std::move(*loaded);
    currentLanguage = code;
    // The interface wants the standard tag and not the file code: "cn" is passed on as "zh". A
    // code outside kLanguages loads its texts but leaves the interface's language as it was.
    const auto language = std::ranges::find(kLanguages, code, &Language::code);
    if (language != kLanguages.end()) Use<Ui>().SetLanguage(language->tag);
}

std::string Localized(int id, std::string_view value) {
    // Line breaks are handled before the value goes in, so the value itself is not searched for
    // them.
    return FormatText(WithLineBreaks(LocalizationManager::Instance().GetText(id)), value);
}

std::string Localized(int id, int value) {
    return Localized(id, std::to_string(value));
}

namespace {

/// Every "{...}" of a text, and every brace that closes none, in order: a translation must have the same ones.
std::vector<std::string> Placeholders(std::string_view text) {
    std::vector<std::string> found;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '{' && text[at] != '}') continue;
        // An opening brace counts as closed only if the next brace of either kind is "}". In "{
        // {0}" the first brace is therefore recorded alone, and then "{0}" as a whole.
        const size_t close = text[at] == '{' ? text.find_first_of("{}", at + 1) : text.npos;
        const bool closed = close != text.npos && text[close] == '}';
        found.emplace_back(text.substr(at, closed ? close + 1 - at : 1));
        if (closed) at = close;
    }
    // Sorting lets a translation change the word order: "{1} {0}" matches "{0} {1}".
    std::ranges::sort(found);
    return found;
}

/// The characters of a text that no font of the chain has, in the language that the fonts are set to.
std::string MissingGlyphs(Fonts& fonts, std::string_view text) {
    const std::u32string characters = FromUtf8(WithLineBreaks(text));
    std::u32string missing;
    for (const Glyph& glyph : fonts.Shape(characters)) {
        const char32_t character = characters[glyph.character];
        // Glyph number 0 is the fonts' mark for a character they lack. Control characters such as
        // line breaks are not meant to be drawn, so they are skipped, and each missing character
        // is listed once.
        if (glyph.number == 0 && character >= U' ' && missing.find(character) == missing.npos) missing += character;
    }
    return ToUtf8(missing);
}

}

void CheckTexts() {
    const TextTable english = ReadTexts(kLanguages.front().code).value_or(TextTable());
    // Without a user interface there are no fonts, and only the texts themselves are checked.
    Fonts* fonts = TryUse<Ui>() ? &Use<Ui>().GetFonts() : nullptr;
    const std::string shownLanguage = fonts ? fonts->Language() : "";
    for (const Language& language : kLanguages) {
        const std::optional<TextTable> table = ReadTexts(language.code);
        if (!table) {
            LogError("There are no texts for the language '{}'.", language.code);
            continue;
        }
        // English decides which ids are looked for, so an extra id in a translation is not
        // reported.
        for (const auto& [id, original] : english.Entries()) {
            const std::string& text = table->Find(id);
            if (text.empty()) {
                LogError("Text {} is missing in '{}'.", id, language.code);
            } else if (Placeholders(text) != Placeholders(original)) {
                LogError("Text {} in '{}' and its English differ in their placeholders.", id, language.code);
            }
        }
        if (!fonts) continue;
        // Must come before MissingGlyphs, whose answer depends on the language the fonts are set
        // to.
        fonts->SetLanguage(language.tag);
        for (const auto& [id, text] : table->Entries()) {
            const std::string missing = MissingGlyphs(*fonts, text);
            if (!missing.empty())
                LogError("Text {} in '{}' has characters that no font has: {}", id, language.code, missing);
        }
    }
    // These are the interface's own fonts, so the language they had before the check is put back.
    if (fonts) fonts->SetLanguage(shownLanguage);
}

}
