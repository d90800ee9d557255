/*
 * Puts a template where the prop stands, paying first if canAssignReward is set. The template's
 * name is a folder fixed by the subclass, unless a field overrides it, plus prefabName. A dropped
 * FracturedReplacement then destroys itself, while a SpawnReplacement stays and can be set off
 * again.
 */
#include "game/world/breakables/replacements.h"

#include "engine/audio/audio.h"
#include "engine/scene/assets.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

constexpr float kFindCatAfter = 0.5f;
constexpr float kHideAfter = 1.5f;

}

void Replacement::Describe(Type<Replacement>& type) {
    type.Field("path", &Replacement::path)
        .Field("prefabName", &Replacement::prefabName)
        .Field("canAssignReward", &Replacement::canAssignReward);
}

void Replacement::Check() {
    if (!Use<Assets>().Has<Template>(path + prefabName)) Report(fmt::format("unknown asset '{}{}'", path, prefabName));
}

void Replacement::OnCreate() {
    After(kFindCatAfter, &Replacement::FindCat);
}

void Replacement::Replace() {
    if (canAssignReward) Reward();
    // Only position and rotation carry over; the prop's scale does not.
    Instantiate(Asset<Template>(path + prefabName), {.position = Owner().Position(), .rotation = Owner().Rotation()});
}

void FracturedReplacement::Describe(Type<FracturedReplacement>& type) {
    type.Extends<Replacement>().Field("breakSound", &FracturedReplacement::breakSound);
}

void FracturedReplacement::OnCreate() {
    // The base schedules the search for the cat; without this call Reward would find nobody to
    // pay.
    Replacement::OnCreate();
    if (!breakSound.empty()) Use<Audio>().Takes(breakSound);
}

void FracturedReplacement::OnDrop() {
    Replace();
    if (!breakSound.empty()) Use<Audio>().PlayAt(Use<Audio>().Draw(breakSound), Owner().Position());
    Owner().Destroy();
}

void SpawnReplacement::Describe(Type<SpawnReplacement>& type) {
    type.Extends<Replacement>().Field("toHide", &SpawnReplacement::toHide);
}

void SpawnReplacement::Execute() {
    // Each call spawns another copy, and pays again if canAssignReward is set.
    Replace();
    Run(Hide());
}

Routine SpawnReplacement::Hide() {
    co_await Seconds(kHideAfter);
    if (toHide) toHide->SetActive(false);
}

}
