/*
 * Switches between whole-body outfits by id. Set is the one path for a change: Next, Previous and
 * Reset work out an id and pass it on. It hides the old object, picks the new one for the current
 * weight, then matches the body mesh to it. A new weight therefore shows at the next Set.
 */
#include "game/cat/avatar/costumes.h"

#include "engine/core/log.h"
#include "engine/scene/type.h"
#include "game/cat/avatar/player_setup.h"

namespace game::inline cat {
namespace {

constexpr int kCostumeWithSleeves = 0;
constexpr int kCostumesWithLegs[] = {3, 4};

}

void Costume::Describe(Type<Costume>& type) {
    type.Field("default_", &Costume::default_)
        .Field("low", &Costume::low)
        .Field("big", &Costume::big)
        .Field("medium", &Costume::medium);
}

Object* Costume::For(int weight) const {
    using enum PlayerSetup::Weight;
    switch (static_cast<PlayerSetup::Weight>(weight)) {
        case Default: return default_;
        case Low: return low;
        case Big: return big;
        case Medium: return medium;
        case non: break;
    }
    return nullptr;
}

void Costumes::Describe(Type<Costumes>& type) {
    type.Field("mainMesh", &Costumes::mainMesh)
        .Field("legsMesh", &Costumes::legsMesh)
        .Field("sleevesMesh", &Costumes::sleevesMesh)
        .Field("costumes", &Costumes::costumes)
        .Field("id", &Costumes::id)
        .Field("weightID", &Costumes::weightID)
        .Field("actual", &Costumes::actual)
        .Method("Set", &Costumes::Set);
}

void Costumes::Set(int costume) {
    // kNone is itself accepted, so taking a costume off logs nothing.
    id = costume >= kNone && costume < Count() ? costume : kNone;
    if (id != costume) LogError("There is no costume {}.", costume);

    // The old object must be hidden while `actual` still points to it; after the next line it
    // could no longer be reached.
    ShowActual(false);
    actual = id == kNone ? nullptr : costumes[id].For(weightID);
    // The id is kept although this weight has no object for it, and UpdateMesh then shows the
    // whole body.
    if (id != kNone && !actual) {
        LogInfo("{} (Costumes) Show() trying to show unassigned costume object", Owner().Name());
    }
    UpdateMesh();
    ShowActual(true);
}

// With 5 costumes, 4 is followed by -1 and then 0. With none at all, the id stays at -1.
int Costumes::Next() {
    Set(id + 1 < Count() ? id + 1 : kNone);
    return id;
}

// With 5 costumes, -1 leads to 4 and 0 leads to -1. With none, Count() - 1 is -1 too, which Set
// accepts.
int Costumes::Previous() {
    Set(id == kNone ? Count() - 1 : id - 1);
    return id;
}

int Costumes::Reset() {
    Set(kNone);
    return id;
}

// Reads both `id` and `actual`, so Set must have updated the two before. Of the three meshes
// exactly one is made active.
void Costumes::UpdateMesh() {
    // With no outfit over it, a cut body would be a cat without legs.
    const bool sleeves = actual && id == kCostumeWithSleeves;
    const bool legs = actual && std::ranges::count(kCostumesWithLegs, id) > 0;
    sleevesMesh->SetActive(sleeves);
    legsMesh->SetActive(legs);
    mainMesh->SetActive(!sleeves && !legs);
}

// The parent is switched too, because an active object under an inactive parent would stay
// invisible.
void Costumes::ShowActual(bool shown) {
    if (!actual) return;
    actual->SetActive(shown);
    actual->Parent()->SetActive(shown);
}

}
