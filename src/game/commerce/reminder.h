#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline commerce {

/// On a handheld, invites the player back two days after each start: the newest start's reminder is the only one.
class MobileNotificationManager : public Component {
public:
    static void Describe(Type<MobileNotificationManager>& type);

    void Initialize();

    int titleID = 7000;
    int textID = 7001;
    static constexpr const char* channelID = "mirrowChannel";

private:
    void OnStart() override;

    int notificationID = -1;
    bool isInitialized = false;
};

}
