/*
 * Writes the one log message that the lookup templates share, with the component's type, place and
 * object name.
 */
#include "game/foundation/component_lookup.h"

#include "engine/core/log.h"
#include "engine/scene/types.h"

namespace game::inline foundation {

void LogMissingComponent(const std::type_info& type, std::string_view place, const Object& object) {
    LogError("Component '{}' not found {} game object with name '{}'.", NameOf(type), place, object.Name());
}

}
