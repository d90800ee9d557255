/*
 * Builds objects from templates in two passes. Apply walks a description, the bases first and then
 * its own entries, adds children and components, and notes the components' fields in an Unread
 * list. ReadFields fills those in once the file's whole tree stands, so that fields are read with
 * all its objects in place. Entries, children and fields have a LogFaults of their own, so that
 * what is wrong in one does not stop the others.
 */
#include "engine/scene/template_reader.h"

#include "engine/core/log_faults.h"
#include "engine/scene/types.h"

namespace engine::inline scene {
namespace {

std::string LastName(std::string_view path) {
    // "props/lamp" gives "lamp". Without a slash, rfind returns npos, and npos + 1 wraps to 0, so
    // the whole path is kept.
    return std::string(path.substr(path.rfind('/') + 1));
}

/// Applies an entry that is one of the object's own properties, and tells whether it was.
bool ApplyProperty(const Node& entry, Object& object) {
    const std::string& key = entry.Key();
    if (key == "name") {
        object.SetName(entry.Text());
    } else if (key == "tag") {
        if (std::ranges::count(Use<Vocabulary>().tags, entry.Text()) == 0) entry.Fail("unknown tag '{}'", entry.Text());
        object.SetTag(entry.Text());
    } else if (key == "layer") {
        object.SetLayer(entry.As<Layer>());
    } else if (key == "active") {
        object.SetActive(entry.As<bool>());
    } else if (key == "position") {
        object.SetLocalPosition(entry.As<Vec3>());
    } else if (key == "rotation") {
        object.SetLocalRotation(entry.As<Quat>());
    } else if (key == "scale") {
        object.SetLocalScale(entry.As<Vec3>());
    } else {
        // These two are dealt with in Apply and ApplyChildren; a true here keeps ApplyEntry from
        // looking them up as components.
        return key == "template" || key == "at";
    }
    return true;
}

}

std::unique_ptr<Object> TemplateReader::Build(const Template& source, std::string name) {
    auto object = std::make_unique<Object>("");
    ApplyFile(source, *object);
    if (object->Name().empty()) object->SetName(LastName(name));
    return object;
}

void TemplateReader::BuildScene(const Template& source, Object& top) {
    Unread unread;
    // Guarded apart from the next step, so that a stray key is logged and the objects are still
    // built.
    LogFaults([&] { source.Root().AllowOnly({"objects"}); });
    LogFaults([&] { ApplyChildren(source.Root()["objects"], top, unread); });
    ReadFields(unread, top);
}

void TemplateReader::ApplyFile(const Template& source, Object& object) {
    // Holds the chain of templates being applied at this moment, in which ApplyBases looks for one
    // that contains itself: if A names B and B names A, the chain is A, B when A turns up again.
    applying.push_back(&source);
    Unread unread;
    LogFaults([&] { Apply(source.Root(), object, unread); });
    ReadFields(unread, object);
    applying.pop_back();
}

void TemplateReader::ApplyBases(const Node& names, Object& object) {
    if (names.IsList()) {
        for (const Node& name : names) ApplyBases(name, object);
        return;
    }
    const auto base = ReadAs<Asset<Template>>(names);
    if (!base) return;
    if (std::ranges::count(applying, base.Get()) > 0) names.Fail("the template '{}' contains itself", base.Name());
    // The pair allows a template to be used for many objects, but only once for the same one, even
    // when it is reached through two different bases.
    const std::pair<const Object*, const Template*> pairing{&object, base.Get()};
    if (std::ranges::count(applied, pairing) > 0)
        names.Fail("the template '{}' is applied already: all it holds would be here twice", base.Name());
    applied.push_back(pairing);
    ApplyFile(*base, object);
}

void TemplateReader::Apply(const Node& description, Object& object, Unread& unread) {
    // A base is applied in full, fields included, before the entries here. If it sets a
    // component's field to 2 and this description says 5, the same component is found again and
    // ends with 5.
    if (const Node* bases = description.Find("template")) LogFaults([&] { ApplyBases(*bases, object); });
    for (const Node& entry : description.RequireMap()) LogFaults([&] { ApplyEntry(entry, object, unread); });
}

void TemplateReader::ApplyEntry(const Node& entry, Object& object, Unread& unread) {
    if (entry.Key() == "children") {
        ApplyChildren(entry, object, unread);
    } else if (!ApplyProperty(entry, object)) {
        ApplyComponents(entry, object, unread);
    }
}

void TemplateReader::ApplyChildren(const Node& children, Object& parent, Unread& unread) {
    for (const Node& description : children.RequireList()) {
        LogFaults([&] {
            if (const Node* at = description.Find("at")) {
                // Changes an object that is already somewhere below the parent, such as one that a
                // base put there, instead of adding a child.
                Object* existing =
                    parent.FindIf([&](Object& below) { return &below != &parent && below.Matches(at->Text()); });
                if (!existing) at->Fail("unknown reference '{}'", at->Text());
                return Apply(description, *existing, unread);
            }
            Object& child = parent.Adopt(std::make_unique<Object>(""));
            // Comes before Apply, so that a layer given by the description or its bases replaces
            // the parent's.
            child.SetLayer(parent.GetLayer());
            Apply(description, child, unread);
            const Node& base = description.Optional("template");
            // Used when neither the description nor its bases gave a name. A list of bases has no
            // single file to be named after, so it gets "Object".
            if (child.Name().empty()) child.SetName(base.IsScalar() ? LastName(base.Text()) : "Object");
        });
    }
}

void TemplateReader::ApplyComponents(const Node& entry, Object& object, Unread& unread) {
    const TypeInfo* type = Use<Types>().Find(entry.Key());
    if (!type) entry.Fail("unknown component '{}'", entry.Key());

    const auto add = [&](const Node& fields) -> Component& {
        Component& component = object.Add(type->create());
        component.where = fields.Where();
        return component;
    };
    // A list adds a new component for every item, which is how an object gets several of one type.
    // A map goes to the first component of exactly this type, and adds one only if there is none.
    if (entry.IsList()) {
        for (const Node& fields : entry) unread.push_back({&add(fields), &fields.RequireMap()});
        return;
    }
    const auto& components = object.Components();
    const auto existing = std::ranges::find_if(components, [&](const auto& held) { return &held->GetType() == type; });
    unread.push_back({existing == components.end() ? &add(entry) : existing->get(), &entry.RequireMap()});
}

void TemplateReader::ReadFields(const Unread& unread, Object& scope) {
    for (const auto& [component, fields] : unread) {
        const ReadContext context{&component->Owner(), &scope, &assets};
        for (const Node& entry : *fields) {
            LogFaults([&, component = component] {
                if (entry.Key() == "enabled") return component->SetEnabled(entry.As<bool>());
                // The cast to void* gives the address of the whole concrete object, which can
                // differ from that of its Component part.
                component->GetType().ReadField(entry, dynamic_cast<void*>(component), context);
            });
        }
    }
}

}
