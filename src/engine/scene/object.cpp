/*
 * Keeps the tree of objects: who owns whom, what is active, and how names and messages travel
 * through it. A parent owns its children, and a move is a Detach followed by an Adopt, neither of
 * which wakes anything. Refresh then brings the `active` flags into line and tells the affected
 * components. Callbacks can change the tree, so those to be called are gathered before the first
 * is told.
 */
#include "engine/scene/object.h"

#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace engine::inline scene {

Object::Object(std::string name) : name(std::move(name)) {}

// Defined here because the header only declares Component, and deleting the owned components needs
// the full class.
Object::~Object() = default;

void Object::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) Refresh();
}

void Object::Destroy(float delay) {
    // Without a delay it counts as doomed at once, and so does all below it, as IsDoomed looks
    // upwards. With a delay it stays undoomed until its time comes.
    doomed = doomed || delay <= 0;
    Use<Lifecycle>().Doom(*this, delay);
}

void Object::KeepAcrossLoads() {
    Root().SetParent(&Use<Scenes>().Persistent().Top());
}

Scene& Object::GetScene() const {
    // Only the hidden top object has `scene` set, so the others climb to it. One that is not yet
    // in any tree falls back to the active scene.
    if (scene) return *scene;
    return parent ? parent->GetScene() : Use<Scenes>().Active();
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (!newParent) newParent = &GetScene().Top();
    if (newParent == parent) return;
    if (newParent->IsWithin(*this)) throw std::logic_error(fmt::format("'{}' cannot be put below itself", name));

    // This must be a copy, because adoption marks the cached place as stale.
    const WorldPlace before = Placed();
    newParent->Adopt(Detach());
    if (keep == Keep::World) {
        SetPosition(Vec3(before.matrix[3]));
        SetRotation(before.rotation);
        // A world scale of 2 below a parent of scale 4 becomes a local 0.5. A parent scale of 0
        // gives no finite result, and the local scale then stays as it was.
        if (const Vec3 scale = before.scale / parent->Scale(); IsFinite(scale)) SetLocalScale(scale);
    }
    Refresh();

    std::vector<Ref<Component>> moved;
    ForEach(Include::Active, [&](Object& object) {
        for (const auto& component : object.components) moved.emplace_back(*component);
    });
    for (Component* component : moved) {
        // An earlier callback may have destroyed or disabled this one, so both are checked just
        // before the call.
        if (component && component->IsRunning()) component->Guard([&] { component->OnParentChanged(); });
    }
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> all;
    all.reserve(children.size());
    for (const auto& child : children) all.push_back(child.get());
    return all;
}

int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // Rotating only the span between the two places keeps the others in order. In A B C D, moving
    // A to 2 gives B C A D, and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

std::string Object::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

bool Object::Matches(std::string_view pathEnd) const {
    if (scene || !pathEnd.ends_with(name)) return false;
    pathEnd.remove_suffix(name.size());
    if (pathEnd.empty()) return true;
    // For "Kitchen/Vase", Vase strips its own name, and its parent is asked about "Kitchen". For
    // "BigVase" the rest is "Big", which has no slash at its end, so part of a name does not
    // match.
    return pathEnd.ends_with('/') && parent && parent->Matches(pathEnd.substr(0, pathEnd.size() - 1));
}

Object* Object::Find(std::string_view pathEnd) {
    return FindIf([&](Object& object) { return object.Matches(pathEnd); });
}

Object* Object::FindIf(const std::function<bool(Object&)>& accept) {
    // The queue grows level by level as it is read, which is why the shallowest match comes first.
    std::vector<Object*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        Object& object = *queue[next];
        if (accept(object)) return &object;
        for (const auto& child : object.children) queue.push_back(child.get());
    }
    return nullptr;
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.Attach(*this);
    return added;
}

bool Object::Send(std::string_view method, std::span<const Value> arguments) {
    if (!active) return false;
    bool heard = false;
    // `|=` does not short-circuit, so every component is called even after one has answered. Those
    // added by a called method lie beyond `count` and do not hear this message.
    for (size_t i = 0, count = components.size(); i < count; ++i) heard |= components[i]->Call(method, arguments);
    return heard;
}

void Object::Broadcast(std::string_view method, const Value& argument) {
    std::vector<Object*> listeners;
    ForEach(Include::Active, [&](Object& object) { listeners.push_back(&object); });
    for (Object* listener : listeners) listener->Send(method, argument);
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent = this;
    child->MarkMoved();
    return *children.emplace_back(std::move(child));
}

// The object must have a parent. It is moved out of its slot before the slot is erased, so that
// erasing does not delete it, and the caller then owns it.
std::unique_ptr<Object> Object::Detach() {
    const auto slot = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*slot);
    std::exchange(parent, nullptr)->children.erase(slot);
    return self;
}

void Object::Refresh() {
    // The flags all change first, so that a component that wakes finds its whole hierarchy active.
    std::vector<Ref<Component>> affected;
    // The hidden top object has no parent and counts as being below an active one.
    Spread(scene || (parent && parent->active), affected);
    for (Component* component : affected) {
        if (component) component->Refresh();
    }
}

void Object::Spread(bool parentActive, std::vector<Ref<Component>>& affected) {
    // Where the flag does not change, nothing below can change either, so the walk ends. Switching
    // on an object below an inactive parent therefore tells no component.
    if (active == (parentActive && activeSelf)) return;
    active = !active;
    for (const auto& component : components) affected.emplace_back(*component);
    for (const auto& child : children) child->Spread(active, affected);
}

}
