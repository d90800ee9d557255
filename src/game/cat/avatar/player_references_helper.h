#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

class SkinController;

/// On an avatar's root: the way to the parts of it that others need.
class PlayerReferencesHelper : public Component {
public:
    static void Describe(Type<PlayerReferencesHelper>& type);

    /// The animated model, which has the cat's components.
    Ref<Object> GetMain() const { return main; }
    /// The cat's own interface.
    Ref<Object> GetUiRoot() const { return uiRoot; }
    SkinController* GetSkinController() const;

private:
    Ref<Object> main;
    Ref<Object> uiRoot;
};

}
