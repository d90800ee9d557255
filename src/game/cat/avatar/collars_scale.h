#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// Fits the collars to the neck of a weight.
class CollarsScale : public Component {
public:
    static void Describe(Type<CollarsScale>& type);

    /// For a `PlayerSetup::Weight` that has no size of its own, the last size stays.
    void Set(int weight);

private:
    Ref<Object> collarsHolder;
    float scaleBig = 1.1f;
    float scaleMedium = 0.9f;
    float scaleDefault = 0.8f;
    float scaleLow = 0.7f;
};

}
