#pragma once

#include "engine/audio/sound.h"
#include "game/world/breakables/rewarding_prop.h"

namespace game::inline world {

/// A prop that bursts into pieces when it hits something hard, and pays for it.
class Destructible : public RewardingProp {
public:
    static void Describe(Type<Destructible>& type);

    void OnContact(const Contact& contact) override;

private:
    void OnCreate() override;
    void Break();
    void Fling(Object& pieces) const;

    Asset<Template> fracturedPrefab;
    /// Shown where it breaks; it removes itself.
    Asset<Template> puff;
    /// The seconds for which the pieces lie about.
    float removeShards = 30;
    /// A folder of sounds, if it has any.
    std::string breakSound;
    /// "Gnome": the cat's touch is enough to break it.
    bool trpaslik = false;
    /// It has broken.
    bool frac = false;
    /// The relative velocity of the blow.
    Vec3 dir{0};
};

}
