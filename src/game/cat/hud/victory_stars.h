#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// The earned stars, which fly into their sockets one after another.
class VictoryStars : public Component {
public:
    static void Describe(Type<VictoryStars>& type);

    void Show(int count) { Run(Award(count)); }

private:
    struct Socket {
        static void Describe(Type<Socket>& type);

        Ref<Object> star;
        /// Shown as the star lands.
        Ref<Object> sparks;
    };

    Routine Award(int count);
    Routine FlyIn(int index);

    std::array<Socket, 3> sockets;
    /// Shown after the last of all three.
    Ref<Object> finale;
};

}
