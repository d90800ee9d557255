/*
 * Registers OnCoinShopClick by name; the handler's body is in the header.
 */
#include "game/menu/real_shop_helper.h"

#include "engine/scene/type.h"

namespace game::inline menu {

void RealShopHelper::Describe(Type<RealShopHelper>& type) {
    type.Method("OnCoinShopClick", &RealShopHelper::OnCoinShopClick);
}

}
