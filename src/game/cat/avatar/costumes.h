#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// One outfit, tailored to each weight. The four objects share a parent, which is shown along with them.
struct Costume {
    static void Describe(Type<Costume>& type);

    /// Nothing for a `PlayerSetup::Weight` that it is not made for.
    Object* For(int weight) const;

    Ref<Object> default_, low, big, medium;
};

/// Puts the cat into a whole-body outfit, and swaps its body for one that is cut to fit under it.
class Costumes : public Component {
public:
    static constexpr int kNone = -1;

    static void Describe(Type<Costumes>& type);

    /// An id that no costume has is logged and counts as none.
    void Set(int costume);
    /// These go round through none, and return the new id.
    int Next();
    int Previous();
    int Reset();
    int Id() const { return id; }
    void SetWeightID(int weight) { weightID = weight; }

    std::vector<Costume> costumes;

    int Count() const { return static_cast<int>(costumes.size()); }

private:
    void OnStart() override { id = kNone; }
    void UpdateMesh();
    void ShowActual(bool shown);

    Ref<Object> mainMesh, legsMesh, sleevesMesh;
    int id = kNone;
    int weightID = 0;
    /// The costume's object that is shown.
    Ref<Object> actual;
};

}
