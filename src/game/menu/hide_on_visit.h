#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline menu {

/// A marker that is shown until it has been dismissed once.
class HideOnVisit : public Component {
public:
    static void Describe(Type<HideOnVisit>& type);

    void Hide();

private:
    void OnStart() override;

    /// The key of the save that remembers it.
    std::string visitKey;
};

}
