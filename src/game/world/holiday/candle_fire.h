#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {
class kockaskript;
}

namespace game::inline world {

/// "Burning": a candle that catches fire from a burning one held to it, and pays the cat for it once.
class horeni : public Component {
public:
    static void Describe(Type<horeni>& type);

    /// Lights it, if it is not burning yet.
    void fire();
    bool IsBurning() const { return hori; }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    /// "Loading": finds the cat to pay.
    void nacteni();

    /// "Fire": the flame, which is tagged as burning itself and so lights the next candle.
    Ref<Object> ohen;
    /// "Cat": the one to pay.
    Ref<kockaskript> kocka;
    /// "Burns".
    bool hori = false;
};

}
