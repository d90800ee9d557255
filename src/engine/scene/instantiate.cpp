/*
 * Makes hierarchies from a name, a template or a live object, and brings each into a scene through
 * Copier::Wake. An Object starts with `active` false, so the components that Copier adds to it
 * fire no callbacks while the copy is still incomplete. Wake places the finished whole and only
 * then refreshes it.
 */
#include "engine/scene/instantiate.h"

#include "engine/scene/scenes.h"
#include "engine/scene/template_reader.h"
#include "engine/scene/type_info.h"

namespace engine::inline scene {

/// Copies a hierarchy, and brings new ones to life.
class Copier {
public:
    std::unique_ptr<Object> Copy(const Object& original) {
        auto copy = CopyStructure(original);
        // Fields wait until the whole structure exists, because a field may refer to something
        // copied later. If a component on A refers to A's child B, `copies` already maps B to its
        // copy by now.
        for (const auto& [from, to] : components) {
            from->GetType().Copy(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), copies);
        }
        return copy;
    }

    static Object& Wake(std::unique_ptr<Object> made, const Placement& placement) {
        Object& parent = placement.parent ? *placement.parent : Use<Scenes>().Active().Top();
        Object& object = parent.Adopt(std::move(made));
        // World values can be turned into local ones only below the final parent, hence after
        // Adopt. Refresh comes last, so that OnCreate finds the object in its place.
        if (placement.position) object.SetPosition(*placement.position);
        if (placement.rotation) object.SetRotation(*placement.rotation);
        object.Refresh();
        return object;
    }

private:
    std::unique_ptr<Object> CopyStructure(const Object& original) {
        auto copy = std::make_unique<Object>(original.name);
        copies[&original] = copy.get();
        copy->tag = original.tag;
        copy->layer = original.layer;
        copy->activeSelf = original.activeSelf;
        copy->SetLocal(original.localPosition, original.localRotation, original.localScale);
        for (const auto& component : original.components) CopyComponent(*component, *copy);
        for (const auto& child : original.children) copy->Adopt(CopyStructure(*child));
        return copy;
    }

    void CopyComponent(const Component& original, Object& object) {
        // A type without `create` is reported and left out, and the rest of the hierarchy is still
        // copied.
        if (!original.GetType().create) return original.Report("it is not registered, so it cannot be copied");
        Component& copy = object.Add(original.GetType().create());
        copy.enabled = original.enabled;
        copy.where = original.where;
        copies[&original] = &copy;
        components.emplace_back(&original, &copy);
    }

    CopyMap copies;
    std::vector<std::pair<const Component*, Component*>> components;
};

Object& CreateObject(std::string name, const Placement& placement) {
    return Copier::Wake(std::make_unique<Object>(std::move(name)), placement);
}

Object* Instantiate(const Asset<Template>& source, const Placement& placement) {
    return source ? &Copier::Wake(TemplateReader().Build(*source, std::string(source.Name())), placement) : nullptr;
}

Object& Instantiate(const Object& original, const Placement& placement) {
    return Copier::Wake(Copier().Copy(original), placement);
}

}
