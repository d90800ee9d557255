#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline menu {

/// assets/settings/links.yaml: where the menu's link buttons lead.
struct LinkSettings {
    static void Describe(Type<LinkSettings>& type);
    /// The setting of that name, or nothing.
    const std::string* Find(std::string_view name) const;

    std::string privacyPolicy;
    std::string paidEditionStoreId;
    std::string community;
    std::string social;
    std::string video;
    std::string moreGames;
};

/// A button that leads to a link is there only while its setting gives the link, so that nothing leads nowhere.
class LinkButton : public Component {
public:
    static void Describe(Type<LinkButton>& type);

    /// The name of the setting.
    std::string link;

private:
    void OnEnable() override;
};

}
