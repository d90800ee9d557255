#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {
class kockaskript;
}

namespace game::inline world {

/// A prop that pays the player's cat.
class RewardingProp : public Component {
protected:
    /// Takes the player's cat as the one to pay, unless there is one already.
    void FindCat();
    /// Pays the usual reward, if there is a cat to pay.
    void Reward();
    /// Tells the cat if it is the one that pushes.
    void NotePush(const Contact& contact);

    /// The cat to pay.
    Ref<kockaskript> kocka;
};

}
