#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline menu {

/// Closes the notice that the coins are too few.
class RealShopHelper : public Component {
public:
    static void Describe(Type<RealShopHelper>& type);

    void OnCoinShopClick() { Owner().SetActive(false); }
};

}
