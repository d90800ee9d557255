/*
 * Gives the object that holds the collars one uniform scale, picked by the avatar's weight from
 * four fields that scene data can override.
 */
#include "game/cat/avatar/collars_scale.h"

#include "engine/scene/type.h"
#include "game/cat/avatar/player_setup.h"

namespace game::inline cat {

void CollarsScale::Describe(Type<CollarsScale>& type) {
    type.Field("collarsHolder", &CollarsScale::collarsHolder)
        .Field("scaleBig", &CollarsScale::scaleBig)
        .Field("scaleMedium", &CollarsScale::scaleMedium)
        .Field("scaleDefault", &CollarsScale::scaleDefault)
        .Field("scaleLow", &CollarsScale::scaleLow);
}

// With the default fields, Low scales the holder to 0.7 on each axis and Big to 1.1. A number
// outside the enumeration matches no case and, like `non`, changes nothing.
void CollarsScale::Set(int weight) {
    using enum PlayerSetup::Weight;
    switch (static_cast<PlayerSetup::Weight>(weight)) {
        case Default: return collarsHolder->SetLocalScale(Vec3(scaleDefault));
        case Low: return collarsHolder->SetLocalScale(Vec3(scaleLow));
        case Big: return collarsHolder->SetLocalScale(Vec3(scaleBig));
        case Medium: return collarsHolder->SetLocalScale(Vec3(scaleMedium));
        case non: return;
    }
}

}
