#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/foundation/texts/text_id.h"

/// Components that put the game's texts into the `Label` of their object.
namespace game::inline foundation {

/// Shows one text whenever it is enabled, and again on the message "OnLanguageChange".
class LocalizedText : public Component {
public:
    static void Describe(Type<LocalizedText>& type);

    void OnLanguageChange();

    /// With 0, the label keeps its own text.
    TextId textId;
    bool isUpperCase = false;
    /// Goes in place of "{0}", unless it is empty.
    std::string displayTextValue;

private:
    void OnCreate() override { OnLanguageChange(); }
    void OnEnable() override { OnLanguageChange(); }
};

/// The same for a label whose text and number are chosen by code.
class LocalizedTextWIGO : public Component {
public:
    static constexpr int kNoParameter = -1;

    static void Describe(Type<LocalizedTextWIGO>& type);

    void Refresh() { GetDisplayText(textId, kNoParameter); }
    /// Shows a text from now on, this once with `parameter` in place of "{0}".
    void GetDisplayText(int id, int parameter);

private:
    void OnEnable() override { Refresh(); }
    void OnStart() override { Refresh(); }

    TextId textId;
    bool isUpperCase = false;
};

/// Shows several texts, a line to each.
class StoryLabelFormatter : public Component {
public:
    static void Describe(Type<StoryLabelFormatter>& type);

    void DisplayText();

private:
    void OnStart() override { DisplayText(); }

    std::vector<TextId> textIds;
};

/// Carries a text of its own in each of the first ten languages, and picks one whenever it is enabled.
class LocalizationCtext : public Component {
public:
    static void Describe(Type<LocalizationCtext>& type);

    std::string currentLangText;

private:
    void OnEnable() override;

    /// Leaves everything as it is.
    bool autoENEditor = true;
    /// Instead of being shown, the text goes to `currentLangText`, or becomes the object's name.
    bool modificScript = false;
    bool modificNameObject = false;
    std::string en, ru, bra, esp, tur, pol, ita, ger, ind, fra;

    using Slot = std::pair<const char*, std::string LocalizationCtext::*>;
    /// By language id.
    static const std::array<Slot, 10> kSlots;
};

}
