/*
 * Puts texts into labels. Two of the components go through one helper, which looks the text up,
 * fills in "{0}", turns written line breaks into real ones and changes case last. The story joins
 * its texts just as the table holds them. The last component leaves the tables alone and picks one
 * of its own strings by the language number in the store.
 */
#include "game/foundation/texts/localized_labels.h"

#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "engine/ui/text/utf8.h"
#include "game/foundation/component_lookup.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/texts/localization_manager.h"
#include "services/store/store.h"

namespace game::inline foundation {
namespace {

void Show(Object& object, int id, std::string_view value, bool upperCase) {
    Label* label = GetComponentSafe<Label>(object);
    if (!label) return;
    // With id 0 the label's present text is the source, so a "{0}" in it is used up by the first
    // value put there.
    std::string text = id != 0 ? LocalizationManager::Instance().GetText(id) : label->text;
    // The value goes in before the line breaks are turned, so a backslash and n inside the value
    // break the line too.
    text = WithLineBreaks(value.empty() ? text : FormatText(text, value));
    if (id != 0 || text != label->text) label->text = upperCase ? ToUpperCase(text) : text;
}

}

void LocalizedText::Describe(Type<LocalizedText>& type) {
    type.Field("m_TextID", &LocalizedText::textId)
        .Field("m_IsUpperCase", &LocalizedText::isUpperCase)
        .Field("m_DisplayTextValue", &LocalizedText::displayTextValue)
        .Method("OnLanguageChange", &LocalizedText::OnLanguageChange);
}

void LocalizedText::OnLanguageChange() {
    Show(Owner(), textId, displayTextValue, isUpperCase);
}

void LocalizedTextWIGO::Describe(Type<LocalizedTextWIGO>& type) {
    type.Field("m_TextID", &LocalizedTextWIGO::textId)
        .Field("isUpperCase", &LocalizedTextWIGO::isUpperCase)
        .Method("Refresh", &LocalizedTextWIGO::Refresh)
        .Method("OnLanguageChange", &LocalizedTextWIGO::Refresh);
}

// Keeps the id but not the parameter: a later Refresh, as on a change of language, shows the same
// text with no value put in.
void LocalizedTextWIGO::GetDisplayText(int id, int parameter) {
    textId.value = id;
    Show(Owner(), id, parameter == kNoParameter ? "" : std::to_string(parameter), isUpperCase);
}

void StoryLabelFormatter::Describe(Type<StoryLabelFormatter>& type) {
    type.Field("textIDs", &StoryLabelFormatter::textIds).Method("DisplayText", &StoryLabelFormatter::DisplayText);
}

void StoryLabelFormatter::DisplayText() {
    std::string story;
    for (const TextId id : textIds) story += LocalizationManager::Instance().GetText(id) + '\n';
    if (Label* label = GetComponentSafe<Label>(Owner())) label->text = story;
}

// The position is the language number from the store, so the order must hold: 3 picks "ESP".
constexpr std::array<LocalizationCtext::Slot, 10> LocalizationCtext::kSlots{{
    {"EN", &LocalizationCtext::en},
    {"RU", &LocalizationCtext::ru},
    {"BRA", &LocalizationCtext::bra},
    {"ESP", &LocalizationCtext::esp},
    {"TUR", &LocalizationCtext::tur},
    {"POL", &LocalizationCtext::pol},
    {"ITA", &LocalizationCtext::ita},
    {"GER", &LocalizationCtext::ger},
    {"IND", &LocalizationCtext::ind},
    {"FRA", &LocalizationCtext::fra},
}};

void LocalizationCtext::Describe(Type<LocalizationCtext>& type) {
    type.Field("autoENEditor", &LocalizationCtext::autoENEditor)
        .Field("modificScript", &LocalizationCtext::modificScript)
        .Field("modificNameObject", &LocalizationCtext::modificNameObject)
        .Field("currentLangText", &LocalizationCtext::currentLangText);
    for (const auto& [name, text] : kSlots) type.Field(name, text);
}

void LocalizationCtext::OnEnable() {
    const int language = Use<Store>().GetInt(keys::kLanguage);
    // A number outside the ten slots, such as 10, leaves everything as it is.
    if (autoENEditor || language < 0 || language >= std::ssize(kSlots)) return;
    const std::string& text = this->*kSlots[language].second;
    // If both flags are set, this one wins and the object keeps its name.
    if (modificScript) {
        currentLangText = text;
    } else if (modificNameObject) {
        Owner().SetName(text);
    } else if (Label* label = Get<Label>()) {
        label->text = text;
    }
}

}
