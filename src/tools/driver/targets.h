#pragma once

#include "engine/scene/component.h"
#include "tools/prelude.h"

/// A target is the end of an object's path ("Kitchen/Vase"), a tag ("#Player"), a component ("@kockaskript"), or the
/// widgets whose click is bound to a method (">play"). What cannot be found throws a `DriverError`.
namespace tools::inline driver {

/// Inactive matches too.
std::vector<Object*> FindTargets(std::string_view target);
Object& FirstActive(std::string_view target);
/// The middle of the first match that is on the screen, provided that a finger there would reach it.
Vec2 PressPoint(std::string_view target);
/// Whether any match is on the screen.
bool IsShown(std::string_view target);
/// A described field of the first active match of an "@" target.
Node ReadField(std::string_view target, std::string_view field);
/// Every text that is on the screen.
std::vector<std::string> VisibleTexts();

}
