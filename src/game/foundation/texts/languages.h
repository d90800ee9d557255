#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game::inline foundation {

struct Language {
    /// Names its text file and its flag.
    std::string_view code;
    /// Its standard tag, as devices report it and fonts know it.
    std::string_view tag;
    /// What it calls itself.
    std::string_view name;
};

/// In the order of the ids that the key "language" holds.
inline constexpr std::array<Language, 14> kLanguages{{
    {"en", "en", "English"},
    {"ru", "ru", "Русский"},
    {"pt", "pt", "Português"},
    {"es", "es", "Español"},
    {"tr", "tr", "Türkçe"},
    {"pl", "pl", "Polski"},
    {"it", "it", "Italiano"},
    {"de", "de", "Deutsch"},
    {"id", "id", "Indonesia"},
    {"fr", "fr", "Français"},
    {"cn", "zh", "中文"},
    {"cs", "cs", "Čeština"},
    {"jp", "ja", "日本語"},
    {"ko", "ko", "한국어"},
}};

/// The language with this id, or English.
const Language& LanguageWithId(int id);
/// The id of the language that suits a device set to `tag` ("de", "zh_TW", "sk"), if we have one.
std::optional<int> LanguageIdForDevice(std::string_view tag);

}
