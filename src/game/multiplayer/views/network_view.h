#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "services/rooms/wire.h"

namespace game::inline multiplayer {

/// Makes its object one that the room knows: its number, who owns it, and what it was made from. A scene numbers
/// its own below 1000, and those are the master's; the room numbers what it creates, and those are their creator's.
class NetworkView : public Component {
public:
    static void Describe(Type<NetworkView>& type);

    uint32_t Number() const { return static_cast<uint32_t>(view); }
    services::PlayerRef OwnedBy() const { return owner; }
    /// Whether this game drives it.
    bool IsMine() const;
    /// Whether the room made it, rather than the scene.
    bool IsCreated() const;
    const std::string& TemplateName() const { return templateName; }

private:
    friend class NetworkViews;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    int view = 0;
    services::PlayerRef owner;
    std::string templateName;
    /// Taken off the room already, so nothing is left to remove.
    bool removed = false;
};

}
