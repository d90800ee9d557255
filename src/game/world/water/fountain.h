#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/interfaces.h"

namespace engine::inline render {
class Material;
class MeshRenderer;
class Particles;
}

namespace game::inline world {

/// Pool or fountain water (`voda`): a ball that falls in counts once, and it bubbles hard while the cat is in it.
class voda : public Component {
public:
    static void Describe(Type<voda>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;

    /// May be absent.
    Ref<Particles> bubblesParticleSystem;
    float bubblesRateWithPlayer = 300;

private:
    void OnCreate() override;

    float bubblesRateDefault = 0;
};

/// A water tank, or a printer whose name starts with "xx" (`vodaNadrz`), that starts a stream when its quest is
/// accepted, and looks used after it: 7 seconds of it from a tank, 20 from a printer. (`funkce` is its function and
/// `konec` its end.)
class vodaNadrz : public Component, public IExecutable {
public:
    static void Describe(Type<vodaNadrz>& type);

    void Execute() override { funkce(); }
    void funkce();
    void konec();

    Ref<Object> partikly;
    /// What it looks like used, on `bottle` or else on its own renderer; may be absent.
    Asset<Material> burnMat;
    Ref<MeshRenderer> bottle;
};

}
