#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/world/interfaces.h"

namespace engine::inline animation {
class Animator;
}

namespace game::inline world {

/// A door or a gate that opens only to its own key, as its animator shows.
class Door : public Component, public IOpenable {
public:
    static void Describe(Type<Door>& type);

    void Open(std::string_view key) override;
    void Close() override;
    void SetKey(std::string_view key) { keyRequired = key; }

private:
    void OnStart() override;

    Ref<Animator> animator;
    std::string keyRequired;
    std::string openTrigger = "Open";
    std::string closeTrigger = "Close";
};

}
