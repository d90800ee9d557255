#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline dance {

/// A burst on the interface: its object, which is kept switched off, shown for a moment.
class UIFx : public Component {
public:
    static void Describe(Type<UIFx>& type);

    void Play();

private:
    void Finish();

    /// It is destroyed afterwards, rather than kept for another time.
    bool canDestroy = false;
};

}
