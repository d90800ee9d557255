/*
 * Schedules, on Android only, one notification for 48 hours after the start. Initialize clears the
 * old ones, registers the channel and sends, in that order.
 */
#include "game/commerce/reminder.h"

#include "engine/scene/type.h"
#include "game/foundation/texts/localization_manager.h"
#include "services/device/device.h"
#include "services/notifications/notifications.h"

namespace game::inline commerce {
namespace {

constexpr auto kAfter = std::chrono::hours(48);
constexpr int kHighImportance = 4;

}

void MobileNotificationManager::Describe(Type<MobileNotificationManager>& type) {
    type.Field("titleID", &MobileNotificationManager::titleID).Field("textID", &MobileNotificationManager::textID);
}

void MobileNotificationManager::OnStart() {
    if (Use<Device>().isAndroid) Initialize();
}

void MobileNotificationManager::Initialize() {
    Notifications& notifications = Use<Notifications>();
    // Without this, reminders from earlier starts would stay scheduled and appear beside the new
    // one.
    notifications.CancelAll();
    // Recent Android shows a notification only on a registered channel, so this goes before Send.
    notifications.RegisterChannel({.id = channelID,
                                   .name = "Default Channel",
                                   .description = "Generic notifications",
                                   .importance = kHighImportance});
    notificationID = notifications.Send(
        {.title = Localized(titleID), .text = Localized(textID), .fireTime = WallClock::now() + kAfter}, channelID);
    isInitialized = true;
}

}
