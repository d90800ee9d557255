#include "game/foundation/texts/localization_manager.h"

#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/texts/languages.h"
#include "services/device/device.h"
#include "services/store/store.h"

namespace game::inline foundation {
namespace {

std::optional<TextTable> ReadTable(std::string_view code) {
    const std::string path = fmt::format("Texts/{}", code);
    const Asset<TextFile> file = Use<Assets>().Has<TextFile>(path) ? Asset<TextFile>(path) : Asset<TextFile>();
    if (!file) return std::nullopt;
    TextTable table(file->text, *file->where.file);
    for (const std::string& fault : table.Faults()) LogError("{}", fault);
    return table;
}

/// Korean and Spanish each go by a second code.
std::string_view FileCode(std::string_view code) {
    return code == "kr" ? "ko" : code == "esp" ? "es" : code;
}

}

LocalizationManager& LocalizationManager::Instance() {
    return Use<World>().Ensure<LocalizationManager>();
}

LocalizationManager::LocalizationManager() {
    Load(kDefaultLanguage, defaultDatabase);
}

const std::string& LocalizationManager::GetText(int id) const {
    static const std::string kNone;
    if (id == 0) return kNone;
    const std::string& text = database.Find(id);
    return text.empty() ? defaultDatabase.Find(id) : text;
}

void LocalizationManager::LoadSystemLanguage() {
    Load(LanguageWithId(LanguageIdForDevice(Use<Device>().language).value_or(0)).code);
}

void LocalizationManager::LoadApplicationLanguage() {
    Load(LanguageWithId(Use<Store>().GetInt(keys::kLanguage)).code);
}

void LocalizationManager::ReloadLanguage(bool useSystemLanguage) {
    currentLanguage.clear();
    useSystemLanguage ? LoadSystemLanguage() : LoadApplicationLanguage();
}

void LocalizationManager::Load(std::string_view code) {
    Load(FileCode(code), database);
}

void LocalizationManager::Load(std::string_view code, TextTable& table) {
    std::optional<TextTable> loaded = code == currentLanguage ? std::nullopt : ReadTable(code);
    if (!loaded) return;
    table = std::move(*loaded);
    currentLanguage = code;
    const auto language = std::ranges::find(kLanguages, code, &Language::code);
    if (language != kLanguages.end()) Use<Ui>().SetLanguage(language->tag);
}

std::string Localized(int id, std::string_view value) {
    return FormatText(WithLineBreaks(LocalizationManager::Instance().GetText(id)), value);
}

std::string Localized(int id, int value) {
    return Localized(id, std::to_string(value));
}

void CheckTexts() {
    const TextTable english = ReadTable(kLanguages.front().code).value_or(TextTable());
    const auto takesValue = [](std::string_view text) { return text.find("{0}") != text.npos; };
    for (const Language& language : kLanguages) {
        const std::optional<TextTable> table = ReadTable(language.code);
        if (!table) {
            LogError("There are no texts for the language '{}'.", language.code);
            continue;
        }
        for (const auto& [id, original] : english.Entries()) {
            const std::string& text = table->Find(id);
            if (text.empty()) {
                LogError("Text {} is missing in '{}'.", id, language.code);
            } else if (takesValue(text) != takesValue(original)) {
                LogError("Text {} in '{}' and its English differ in their placeholder.", id, language.code);
            }
        }
    }
}

}
