#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"
#include "engine/scene/value.h"

namespace engine::inline scene {

class Component;
class Scene;

inline constexpr std::string_view kUntagged = "Untagged";

/// Whether a search passes over objects that are not active.
enum class Include { Active, Inactive };
/// What stays as it is when an object changes parents.
enum class Keep { World, Local };

/// A thing in a scene: a name, a place in the hierarchy and in space, and the components that make it what it is.
/// Objects are made by the functions of instantiate.h and found by those of find.h.
class Object final : public Referable {
public:
    explicit Object(std::string name);
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view value) { tag = value; }
    bool HasTag(std::string_view value) const { return tag == value; }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }

    // Life

    /// Whether it is switched on, and so is everything above it.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);
    /// Destroys it with all below it at the end of this frame, or of the one `delay` seconds from now.
    void Destroy(float delay = 0);
    /// Whether it goes at the end of this frame.
    bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }
    /// Moves the hierarchy that it is in to the scene that no load replaces.
    void KeepAcrossLoads();

    // Hierarchy

    /// Nothing for an object at the top of its scene.
    Object* Parent() const { return parent && !parent->scene ? parent : nullptr; }
    /// The topmost object above it, or itself.
    Object& Root() { return Parent() ? parent->Root() : *this; }
    Scene& GetScene() const;
    /// With no parent, it goes to the top of its scene.
    void SetParent(Object* newParent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }
    /// The names from the top down to it, joined by "/".
    std::string Path() const;
    /// Whether its path ends in these whole names: "Vase", "Kitchen/Vase".
    bool Matches(std::string_view pathEnd) const;
    /// The shallowest object, itself included, active or not, that `Matches`.
    Object* Find(std::string_view pathEnd);
    /// The shallowest object, itself included, active or not, that is accepted.
    Object* FindIf(const std::function<bool(Object&)>& accept);

    /// Calls `visit` with itself and all below it, parents first. `visit` must leave the hierarchy as it is.
    template <class Visit>
    void ForEach(Include include, Visit&& visit) {
        visit(*this);
        for (const auto& child : children) {
            if (include == Include::Inactive || child->activeSelf) child->ForEach(include, visit);
        }
    }

    // Space

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value) { SetLocal(value, localRotation, localScale); }
    void SetLocalRotation(Quat value) { SetLocal(localPosition, value, localScale); }
    void SetLocalScale(Vec3 value) { SetLocal(localPosition, localRotation, value); }
    void SetLocal(Vec3 position, Quat rotation, Vec3 scale);

    /// From its own space to the world's.
    const Mat4& Matrix() const { return Placed().matrix; }
    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const { return Placed().rotation; }
    /// Exact unless something above it is both turned and stretched.
    Vec3 Scale() const { return Placed().scale; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns it about an axis of the world.
    void Rotate(Vec3 axis, float degrees) { SetRotation(AngleAxis(degrees, axis) * Rotation()); }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 ToWorld(Vec3 point) const { return TransformPoint(Matrix(), point); }
    Vec3 ToLocal(Vec3 point) const { return TransformPoint(glm::inverse(Matrix()), point); }
    /// Changes whenever its place in the world may have.
    uint32_t MoveCount() const { return Placed().count; }

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// On an active object, the component has had `OnCreate` and `OnEnable` when this returns.
    Component& Add(std::unique_ptr<Component> component);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Its first component that is a T, which may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        return all;
    }

    /// On it or above it, the nearest first.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// On it or below it, in the order of `ForEach`.
    template <class T>
    T* GetInChildren(Include include = Include::Active) {
        T* found = nullptr;
        ForEach(include, [&](Object& object) { found = found ? found : object.Get<T>(); });
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Include include = Include::Active) {
        std::vector<T*> all;
        ForEach(include, [&](Object& object) {
            for (T* found : object.GetAll<T>()) all.push_back(found);
        });
        return all;
    }

    // Messages

    /// Calls the described method of this name on each component that has one, disabled ones too, and tells whether
    /// there was any. An inactive object hears nothing.
    bool Send(std::string_view method, const Value& argument = {}) { return Send(method, {&argument, 1}); }
    bool Send(std::string_view method, std::span<const Value> arguments);
    /// Sends to it and to all below it.
    void Broadcast(std::string_view method, const Value& argument = {});

private:
    friend class Scene;
    friend class Lifecycle;
    friend class TemplateReader;
    friend class Copier;

    struct WorldPlace {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        uint32_t count = 0;
        bool stale = true;
    };

    const WorldPlace& Placed() const { return place.stale ? Place() : place; }
    const WorldPlace& Place() const;
    void MarkMoved();
    /// Takes in a child without waking it.
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    /// Works out what is active from here down, and tells the components.
    void Refresh();
    void Spread(bool parentActive, std::vector<Ref<Component>>& affected);

    std::string name;
    std::string tag{kUntagged};
    Layer layer;
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;

    /// Set only on the hidden object that holds a scene's topmost objects.
    Scene* scene = nullptr;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable WorldPlace place;
};

}
