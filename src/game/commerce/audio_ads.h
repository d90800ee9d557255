#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/foundation/duration_timer.h"
#include "game/prelude.h"

namespace game::inline commerce {

/// Marks where a scene shows the icon of an audio ad: the rectangle's own picture is only for laying the scene out.
class AdUnitRect : public Component {
public:
    static void Describe(Type<AdUnitRect>& type);

    Ref<Object> rect;

private:
    void OnStart() override;
};

/// Plays an audio ad a minute after the service has started and then every three minutes, with its icon in the
/// scene's `AdUnitRect`, until ads are switched off by a purchase.
class SonaraInit : public Component {
public:
    static void Describe(Type<SonaraInit>& type);

    void Initialize();
    void CreateAds();
    void ShowIconAd();
    /// Whether ads are off; the first time it says so, the ad and its icon are taken away for good.
    bool BlockAdsIfNeeded();

    float xOffset = 100;
    float yOffset = 10;
    float size = 50;
    float firstTime = 50;
    float secondTime = 120;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnSceneLoaded(const Scene& scene, LoadMode mode) override;
    void OnApplicationPause(bool paused) override;
    void TakeRect();

    static inline Ref<SonaraInit> _instance;
    std::string m_ICON_PLACEMENT_ID = "0";
    std::string m_APP_KEY = "0";
    Ref<Object> rectIcon;
    DurationTimer timer;
    bool _isInitializationInProgress = false;
    bool _isInitialized = false;
    bool AdsBlock = false;
    std::vector<Connection> handlers;
};

}
