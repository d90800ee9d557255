#pragma once

#include <map>

#include "engine/scene/component.h"
#include "game/foundation/controls/sources.h"

namespace game::inline foundation {

/// Where a scene's on-screen controls and the code that reads them meet, by name. Either may come first.
class InputContainer : public Component {
public:
    /// An empty name gets a handler that nobody shares.
    std::shared_ptr<ButtonHandler> GetButtonHandler(std::string_view name);
    std::shared_ptr<Axes2Handler> GetAxes2Handler(std::string_view name);

private:
    std::map<std::string, std::shared_ptr<ButtonHandler>> buttonHandlers;
    std::map<std::string, std::shared_ptr<Axes2Handler>> axes2Handlers;
};

/// The handlers of the scene's container. If it has none, that is logged, and they are handlers that nobody shares.
std::shared_ptr<ButtonHandler> FindButtonHandler(std::string_view name);
std::shared_ptr<Axes2Handler> FindAxes2Handler(std::string_view name);

}
