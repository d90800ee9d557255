#pragma once

#include <string_view>

#include "game/prelude.h"

namespace engine::inline scene {
class Object;
}

/// What quests and rides ask of a level's objects without knowing what they are.
namespace game::inline world {

/// Has an action that can be set off, and called off.
class IExecutable {
public:
    virtual ~IExecutable() = default;
    virtual void Execute() = 0;
    virtual void CancelExecution() {}
};

/// Carries a rider, given as the object of its collider.
class IBoardable {
public:
    virtual ~IBoardable() = default;
    virtual void Board(Object& rider) = 0;
    /// Whether it could take a rider now.
    virtual bool IsFree() const { return true; }
};

/// Opens to the right key.
class IOpenable {
public:
    virtual ~IOpenable() = default;
    virtual void Open(std::string_view key) = 0;
    virtual void Close() = 0;
};

/// Dies, and with `destroy` is then removed.
class IKillable {
public:
    virtual ~IKillable() = default;
    virtual void OnDead(bool destroy) = 0;
};

/// Can be hurt.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(float value, int direction) = 0;
};

/// Hears from its animation when a blow is about to land, and when it lands.
class IAttackable {
public:
    virtual ~IAttackable() = default;
    virtual void OnPreAttack(int direction) = 0;
    virtual void OnAttack(int direction) = 0;
};

/// Hears when it starts and stops finding its own way.
class INavigationable {
public:
    virtual ~INavigationable() = default;
    virtual void OnNavMeshAgentEnabled(bool flag) = 0;
};

/// Reacts to landing after it was knocked loose.
class IDroppable {
public:
    virtual ~IDroppable() = default;
    virtual void OnDrop() = 0;
};

}
