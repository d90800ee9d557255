#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline world {

/// "Christmas": what a gift or a decoration turns into when the cat runs into it. The cat does the rest.
class Vanoce : public Component {
public:
    static void Describe(Type<Vanoce>& type);

    /// "Broken": the look that is shown instead, such as an opened box and its confetti.
    Ref<Object> rozbity;
    /// The object whose mesh is hidden.
    Ref<Object> mr;
};

}
