/*
 * Opens the menu's links, whose targets come from the settings and not from the code. Each menu
 * method passes a setting's name to OpenSetting, which looks it up with LinkSettings::Find and
 * opens what it finds. LinkButton makes the same lookup when it is enabled, and hides its button
 * if there is no target.
 */
#include "game/menu/links.h"

#include "engine/scene/settings.h"
#include "engine/scene/type.h"
#include "game/menu/main_menu.h"
#include "services/links/links.h"

namespace game::inline menu {
namespace {

constexpr std::string_view kStorePage = "market://details?id=";

void OpenSetting(std::string_view name, std::string_view prefix = {}) {
    const LinkSettings links = Use<Settings>().Read<LinkSettings>("links");
    const std::string* link = links.Find(name);
    // An unknown name and an empty setting are treated alike: nothing opens, not even the bare
    // prefix.
    if (link && !link->empty()) Use<Links>().Open(std::string(prefix) + *link);
}

}

void LinkSettings::Describe(Type<LinkSettings>& type) {
    type.Field("privacyPolicy", &LinkSettings::privacyPolicy)
        .Field("paidEditionStoreId", &LinkSettings::paidEditionStoreId)
        .Field("community", &LinkSettings::community)
        .Field("social", &LinkSettings::social)
        .Field("video", &LinkSettings::video)
        .Field("moreGames", &LinkSettings::moreGames);
}

const std::string* LinkSettings::Find(std::string_view name) const {
    const FieldInfo* field = DescriptionOf<LinkSettings>().FindField(name);
    // Every field described above is a string, and the cast relies on that; a field of another
    // type would be read wrongly. The const_cast only satisfies locate, as the result is const
    // again.
    return field ? static_cast<const std::string*>(field->locate(const_cast<LinkSettings*>(this))) : nullptr;
}

void LinkButton::Describe(Type<LinkButton>& type) {
    type.Field("link", &LinkButton::link);
}

void LinkButton::OnEnable() {
    const LinkSettings links = Use<Settings>().Read<LinkSettings>("links");
    const std::string* target = links.Find(link);
    if (!target || target->empty()) Owner().SetActive(false);
}

void mainmenu::learnMore() {
    OpenSetting("privacyPolicy");
}

void mainmenu::KockaVarn() {
    OpenSetting("paidEditionStoreId", kStorePage);
}

void mainmenu::google() {
    OpenSetting("community");
}

void mainmenu::facebook() {
    OpenSetting("social");
}

void mainmenu::youtube() {
    OpenSetting("video");
}

void mainmenu::moregames() {
    OpenSetting("moreGames");
}

}
