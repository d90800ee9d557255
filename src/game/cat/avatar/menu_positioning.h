#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// Stands all the avatars that it is given in one place of the menu.
class MenuPositioning : public Component {
public:
    static void Describe(Type<MenuPositioning>& type);

    void AddInstance(Object& instance) { instances.emplace_back(instance); }
    const std::vector<Ref<Object>>& GetInstances() const { return instances; }
    void Set();

private:
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::vector<Ref<Object>> instances;
};

}
