/*
 * Hands out button and axes handlers by name, so that a control and its reader get the same object
 * whichever asks first. The Find functions go through the scene's container and fall back to a
 * private handler, so callers never get null.
 */
#include "game/foundation/controls/input_container.h"

#include "game/foundation/service_locator.h"

namespace game::inline foundation {
namespace {

template <class Handler>
std::shared_ptr<Handler> Named(std::map<std::string, std::shared_ptr<Handler>>& handlers, std::string_view name) {
    if (name.empty()) return std::make_shared<Handler>();
    // An existing entry is kept and the new handler discarded; replacing it would cut off those
    // who already share it.
    return handlers.try_emplace(std::string(name), std::make_shared<Handler>()).first->second;
}

}

std::shared_ptr<ButtonHandler> InputContainer::GetButtonHandler(std::string_view name) {
    return Named(buttonHandlers, name);
}

std::shared_ptr<Axes2Handler> InputContainer::GetAxes2Handler(std::string_view name) {
    return Named(axes2Handlers, name);
}

std::shared_ptr<ButtonHandler> FindButtonHandler(std::string_view name) {
    auto* container = ServiceLocator::Get<InputContainer>();
    return container ? container->GetButtonHandler(name) : std::make_shared<ButtonHandler>();
}

std::shared_ptr<Axes2Handler> FindAxes2Handler(std::string_view name) {
    auto* container = ServiceLocator::Get<InputContainer>();
    return container ? container->GetAxes2Handler(name) : std::make_shared<Axes2Handler>();
}

}
