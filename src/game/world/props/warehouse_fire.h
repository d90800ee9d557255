#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline world {

/// Burning: the warehouse fire. The cat walking in sets it off once; its flames catch one by one, and all die down
/// a while after the last.
class horeni2 : public Component {
public:
    static void Describe(Type<horeni2>& type);

    /// Lights the next flame.
    void zapal();
    /// Puts every flame out.
    void vypni();

    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override;

    /// The flames, in the order in which they catch.
    std::vector<Ref<Object>> ohne;
    bool done = false;
    /// The next flame to catch.
    int index = 0;
    /// Matches have no fire.
    bool isInitialized = false;
};

}
