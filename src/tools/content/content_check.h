#pragma once

#include <functional>

#include "tools/prelude.h"

namespace engine::inline scene {
class Object;
class TemplateReader;
}

namespace tools::inline content {

/// Builds every scene and template of the running game without waking them, loads every asset that they name and has
/// each component check itself. Faults are logged as errors, with their file and line.
void CheckContent();

/// Builds each scene of the build in turn without waking it, and shows it with its reader and file before letting it
/// go.
void ForEachSceneOfTheBuild(
    const std::function<void(Object& top, const TemplateReader& reader, std::string_view file)>& visit);

}
