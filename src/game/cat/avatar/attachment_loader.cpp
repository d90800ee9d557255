/*
 * Instantiates a model when the object is enabled and destroys it when the object is disabled.
 * `instance` links the two steps, and stays empty when the reference names no known template.
 */
#include "game/cat/avatar/attachment_loader.h"

#include "engine/physics/collider.h"
#include "engine/scene/assets.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"

namespace game::inline cat {

void AttachmentLoader::Describe(Type<AttachmentLoader>& type) {
    type.Field("AttachmentReference", &AttachmentLoader::reference);
}

// An empty reference is not reported; a filled one must name a template that exists.
void AttachmentLoader::Check() {
    if (HasReference() && !Use<Assets>().Has<Template>(reference)) Report(fmt::format("unknown asset '{}'", reference));
}

void AttachmentLoader::OnCreate() {
    // A copy of a dressed avatar comes with the model that the original had loaded.
    if (Owner().ChildCount() == 1) Owner().Child(0).Destroy();
}

void AttachmentLoader::OnEnable() {
    if (!Use<Assets>().Has<Template>(reference)) return;
    instance = Instantiate(Asset<Template>(reference), {.parent = &Owner()});
    if (!instance) return;
    // The model goes to the parent's origin unrotated, but keeps the scale that its template gave
    // it.
    instance->SetLocal(Vec3(0), kNoRotation, instance->LocalScale());
    // Inactive parts are included, so that one switched on later does not bring a working
    // collider.
    for (Collider* collider : instance->GetAllInChildren<Collider>(Include::Inactive)) collider->SetEnabled(false);
}

void AttachmentLoader::OnDisable() {
    if (instance) instance->Destroy();
    instance = nullptr;
}

}
