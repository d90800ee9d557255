#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// The head reaches further than the controller does, so at a wall this draws the body back to keep the face out of it.
/// Only the skeleton moves: what the cat touches and punches stays the same.
class NoseGuard : public Component {
public:
    static void Describe(Type<NoseGuard>& type);

private:
    void OnFrame() override;
    void OnLateFrame() override;

    Ref<Object> skeleton;
    /// Where the tip of the nose is, above and ahead of the paws.
    float height = 0.22f;
    float reach = 0.25f;

    float retreat = 0;
    /// Where the animation last put the skeleton, while it is drawn back from there.
    std::optional<Vec3> animated;
};

}
