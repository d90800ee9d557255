/*
 * Looks components up by type and caches the results in a locator that the world owns.
 */
#include "game/foundation/service_locator.h"

#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/types.h"
#include "engine/scene/world.h"

namespace game::inline foundation {

Component* ServiceLocator::Get(const std::type_info& type, Component* (*search)(), bool showError) {
    ServiceLocator& locator = Use<World>().Ensure<ServiceLocator>();
    // The marker dies with its scene, so an empty reference means that the cached components are
    // out of date.
    if (!locator.marker) {
        locator.marker = CreateObject("ServiceLocatorHelper");
        locator.services.clear();
    }
    const auto [service, isNew] = locator.services.try_emplace(type);
    // A null result is kept too: a component created after a failed search is not found until the
    // marker is replaced.
    if (isNew) service->second = search();
    if (!service->second && showError) LogError("Service '{0}' was not found.", NameOf(type));
    return service->second;
}

Object* ServiceLocator::FindByTag(std::string_view tag, bool showError) {
    Object* found = engine::FindByTag(tag);
    if (!found && showError) LogError("Game object with tag '{0}' was not found.", tag);
    return found;
}

}
