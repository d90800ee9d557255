#pragma once

#include <map>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline quests {

/// Carries deeds, by the name of their quest type, from a level's objects to whoever counts them.
class QuestEventManager : public Component {
public:
    using Listener = std::function<void(std::string_view eventName)>;

    /// A name keeps its first listener for as long as the level lasts.
    static void AddListener(std::string_view eventName, Listener listener);
    /// Does nothing outside a level, or for a name that has no listener.
    static void TriggerEvent(std::string_view eventName);

private:
    void OnCreate() override;

    static inline Ref<QuestEventManager> instance;

    std::map<std::string, Listener, std::less<>> eventDictionary;
};

}
