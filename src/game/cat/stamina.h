#pragma once

#include "game/cat/movement/cat_movement.h"

namespace engine::inline ui {
class Slider;
}

namespace game::inline cat {

/// The cat's breath, from 0 to 1. Standing and walking restore it; sprinting and punching spend it.
class Stamina : public Component {
public:
    static void Describe(Type<Stamina>& type);

    float Value() const { return stamina; }
    bool CanRun() const { return stamina > 0.05f; }
    bool CanPunch() const { return stamina > 0.1f; }

    void OnMovementStateChange(CatMovement::CatMovementStates state);
    void OnPunchEnd();
    void OnPunchWhileMoving();
    /// A pounce with this charge.
    void OnPunch(float force) { Take(force / 10); }
    void Take(float value) { Add(-value); }
    void Add(float value) { stamina = Clamp01(stamina + value); }

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Slider> slider;
    Ref<CatMovement> catMovement;
    float stamina = 1;
    /// Changes a second: by what the cat last did, and by how hard it sprints.
    float modifier = 0;
    float runModifier = 0;
};

}
