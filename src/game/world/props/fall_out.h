#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline world {

/// "Falling": a place that a cat falls into and cannot climb out of, such as a well, which puts it back up at one of
/// its return points, picked at random.
class padani : public Component {
public:
    static void Describe(Type<padani>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    std::vector<Ref<Object>> pozice;
};

}
