#pragma once

#include "game/prelude.h"

/// What quests and rides ask of a level's objects without knowing what they are.
namespace game::inline world {

/// Has an action that can be set off, and called off.
class IExecutable {
public:
    virtual ~IExecutable() = default;
    virtual void Execute() = 0;
    virtual void CancelExecution() {}
};

/// Reacts to landing after it was knocked loose.
class IDroppable {
public:
    virtual ~IDroppable() = default;
    virtual void OnDrop() = 0;
};

}
