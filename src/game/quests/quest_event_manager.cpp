/*
 * Keeps one listener for each event name and calls it when that name is triggered, all through the
 * single instance that OnCreate sets, which must exist before AddListener.
 */
#include "game/quests/quest_event_manager.h"

namespace game::inline quests {

void QuestEventManager::AddListener(std::string_view eventName, Listener listener) {
    instance->eventDictionary.emplace(eventName, std::move(listener));
}

void QuestEventManager::TriggerEvent(std::string_view eventName) {
    if (!instance) return;
    const auto entry = instance->eventDictionary.find(eventName);
    if (entry != instance->eventDictionary.end()) entry->second(eventName);
}

void QuestEventManager::OnCreate() {
    // A second manager removes itself, so registered listeners stay reachable.
    if (instance) return Remove();
    instance = this;
}

}
