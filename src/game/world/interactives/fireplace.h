#pragma once

#include "engine/scene/component.h"
#include "game/world/interfaces.h"

namespace game::inline world {

/// A hearth or a camp fire. Set off, it catches a few seconds later; called off, it goes out at once. A burning thing
/// that falls in lights it, and water puts it out.
class Fireplace : public Component, public IExecutable {
public:
    static void Describe(Type<Fireplace>& type);

    void Execute() override;
    void CancelExecution() override { Fire(false); }
    void Fire(bool on);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    Routine Catch();

    bool fireOnStart = false;
    /// The flames, shown while it burns.
    Ref<Object> fire;
};

}
