/*
 * Fills in a language button each time it is enabled, so that a choice made while it was disabled
 * shows when it comes back.
 */
#include "game/menu/language_button.h"

#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/paint/sprite.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/texts/languages.h"

namespace game::inline menu {

void LanguageButton::Describe(Type<LanguageButton>& type) {
    type.Field("id", &LanguageButton::id)
        .Field("flag", &LanguageButton::flag)
        .Field("chosenMark", &LanguageButton::chosenMark);
}

void LanguageButton::OnEnable() {
    const Language& language = LanguageWithId(id);
    flag->sprite = fmt::format("ui/flags/{}", language.code);
    Get<Label>()->text = language.name;

    // The stored id decides both whether the mark is shown and whether the button takes the focus
    // first.
    const bool chosen = Use<Store>().GetInt(keys::kLanguage) == id;
    chosenMark->SetActive(chosen);
    Get<Button>()->focusFirst = chosen;
}

}
