#pragma once

#include "game/world/rides/vehicle.h"

namespace engine::inline audio {
class AudioSource;
}
namespace engine::inline render {
class Particles;
}

namespace game::inline world {

/// A sleigh that is its own driver. Boarding gives it a push down the slope and gravity does the rest; on its runners
/// it slides ahead rather than aside, the stick leans it a little to either side and pulling back drags its heels. It
/// hisses and throws up snow the faster it goes.
class Sleigh : public Vehicle, public IExecutable {
public:
    static void Describe(Type<Sleigh>& type);

    void Execute() override;
    void CancelExecution() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    /// Sound and snow as fast as it goes.
    void Show(float speed);

    Ref<Body> _rigidbody;
    /// The loop of runners on snow, and the spray behind them; either may be empty.
    Ref<AudioSource> hiss;
    Ref<Particles> spray;
    /// Degrees a second that a full lean turns it, once it is going, up to `widest` either side of where it set off.
    float turnRate = 40;
    float widest = 35;
    /// The share of its sideways speed that its runners take away each second.
    float grip = 6;
    float maxSpeed = 7;
    /// The share of its speed that dragging its heels takes away each second.
    float heels = 0.8f;
    bool canControll = false;
    float startYaw = 0;
};

}
