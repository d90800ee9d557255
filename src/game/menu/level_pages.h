#pragma once

#include <map>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline menu {

/// Fills the map with a card for each level of the build, in order. Each is locked by the one before it.
class LevelPages : public Component {
public:
    static void Describe(Type<LevelPages>& type);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void Check() override;
    Object& AddCard(Object& page, std::span<const std::string> levels, int index) const;
    void Inscribe(Object& face, const std::string& level, int index) const;
    /// Gives every name on the page that is shown the size of the one that has to shrink most, so that no title stands
    /// out from its row. Done again whenever the page, its width or its language changes.
    void MatchNames();

    /// The text that names each level on its card, by its scene, so that a level put in between renames nothing.
    std::map<std::string, int, std::less<>> names;
    Asset<Template> pageTemplate;
    Asset<Template> cardTemplate;
    int cardsToAPage = 6;
    /// A map with no more levels than this gives them larger cards.
    int fewLevels = 2;
    Vec2 largeCardSize{0};
    /// Turns the pages, and is hidden if there is only one.
    Ref<Object> pager;
    /// The names' own size, before any is matched to the others.
    float nameSize = 0;
    /// What the names were last matched for: the page, its width and its texts.
    std::string matched;
};

}
