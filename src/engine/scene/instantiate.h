#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine::inline scene {

/// Where a new object goes. Without a parent it is at the top of the active scene. The position and the rotation are
/// the world's; where one is not given, the original's local value is kept.
struct Placement {
    Object* parent = nullptr;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// An object with nothing on it.
Object& CreateObject(std::string name, const Placement& placement = {});

/// A copy of a template; nothing if that is missing. If the copy is active, its components have had `OnCreate` and
/// `OnEnable` when this returns.
Object* Instantiate(const Asset<Template>& source, const Placement& placement = {});

/// A copy of a live object, with its described fields as they are now and the references within it remapped.
Object& Instantiate(const Object& original, const Placement& placement = {});

}
