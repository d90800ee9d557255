#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// All that the cat can wear on its head, neck and back, by the index that the save holds. Item 0 of each is nothing.
class Equipment : public Component {
public:
    using Items = std::vector<Ref<Object>>;

    static void Describe(Type<Equipment>& type);
    /// Copies a template next to `sibling`, and returns the objects in it that load an item on demand.
    static Items InstantiateAttachments(std::string_view resourceName, const Object& sibling);

    /// Adds the hats and glasses that are loaded on demand, unless that is done.
    void Init();
    const Items& Hats();
    const Items& Glasses();

    Items collars, pendants, flags;
    /// Collar 1's own material, kept while it wears that of the free collar.
    std::optional<Material> boughtCollarMaterial;

private:
    void OnCreate() override { Init(); }

    /// The template's own.
    Items ownGlasses, ownHats;
    Items allHats, allGlasses;
};

}
