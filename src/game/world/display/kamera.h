#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline world {

/// Camera: a dolly that, in the market alone, pulls its camera in towards what it hangs from, to keep it out of the
/// shelves. Under the follow rig it hangs from the point that the rig circles, and never reaches further out than the
/// rig's own arm, which already keeps walls between it and the cat out of the way.
class kamera : public Component {
public:
    static void Describe(Type<kamera>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    /// Among the shelves it may come nearer.
    bool AmongShelves() const;
    /// How far out from `pivot` along `direction` it can be.
    float Reach(Vec3 pivot, Vec3 direction) const;

    float minDistance = 0.55f;
    float maxDistance = 0.6f;
    float smooth = 3;
    Vec3 dollyDir{0};
};

}
