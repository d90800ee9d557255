#pragma once

#include "game/world/breakables/rewarding_prop.h"

namespace game::inline world {

/// "Falling to the ground": a prop that sounds whenever it hits something, and pays for its first hard knock.
class Spadnutinazem : public RewardingProp {
public:
    static void Describe(Type<Spadnutinazem>& type);

    void OnContact(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override;
    /// Arms it. Props settle as a level loads, and that must neither sound nor pay.
    void zacatekEvent() { zacatek = false; }
    void Sound(float speed) const;
    void Pay();

    /// A television pays more, and cracks.
    bool tv = false;
    /// "Start": not armed yet.
    bool zacatek = true;
    /// The reward has been paid.
    bool isOdmenaDone = false;
};

/// "Broken TV": swaps a screen's looks.
class rozbitaTV : public Component {
public:
    static void Describe(Type<rozbitaTV>& type);

    void rozbitaTVevent();

private:
    /// The intact look, and the broken one.
    std::array<Ref<Object>, 2> Objekty;
};

}
