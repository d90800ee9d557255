#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline world {

/// A tin of paint that spills once it is knocked over: where it comes to rest on its side, a puddle of its paint
/// spreads from its mouth over whatever lies below, with a glug.
class PaintSpill : public Component {
public:
    static void Describe(Type<PaintSpill>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Spill();

    /// A hidden part of the tin, lying flat with its middle at the part's origin.
    Ref<Object> puddle;
    /// A folder of sounds.
    std::string sound = "sounds/things/glug";
    /// How far from the tin's middle the paint runs, along its mouth.
    float reach = 0.12f;
    bool armed = false;
    bool spilt = false;
};

}
