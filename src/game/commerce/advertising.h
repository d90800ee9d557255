#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/prelude.h"

namespace engine::inline audio {
class AudioSource;
}

namespace game::inline commerce {

class VistalInit;

/// assets/settings/ads.yaml: the keys and links of the deployment.
struct AdSettings {
    static void Describe(Type<AdSettings>& type);

    std::string appKey;
    std::string audioAppKey;
    std::string audioIconPlacement;
    /// The store id of each game that the promotion over the menu shows, in the order of its panels.
    std::vector<std::string> promotionStoreIds;
};

/// The advertising service that the game asks for full-screen ads between moments of play and for rewarded videos,
/// which pay 250 coins in the menu and double the score at a level's end. It lives on one persistent object.
class ISInit : public Component {
public:
    static void Describe(Type<ISInit>& type);
    static ISInit* Instance() { return _instance.Get(); }

    /// An interstitial, unless ads are off or one was asked for in the last minute.
    void ShowFullAd();
    void ShowRewardedAd();
    /// Starts the mediation, told whether the player agreed to ads chosen for them.
    void Initialize(bool consentGiven);
    void LoadFullAd();
    /// Pays a watched video.
    void rew();
    /// Ends the cooldown.
    void reklamaOn() { reklamaa = false; }
    bool IsRewardedVideoAvailable() const;

    bool COPPA_bool = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    static inline Ref<ISInit> _instance;
    Ref<AudioSource> audioSource;
    /// The cooldown of interstitials runs.
    bool reklamaa = false;
    std::vector<Connection> handlers;
};

/// Asks for the player's consent at the start, then starts the advertising, once.
class UMPService : public Component {
public:
    static void Describe(Type<UMPService>&) {}
    static bool IsAdsInitialized() { return isAdsInitialized; }

private:
    void OnCreate() override;
    void OnStart() override;
    void Decided(bool failed);
    Routine StartAds(bool consentGiven);

    static inline bool isAdsInitialized = false;
    Ref<ISInit> m_Reklamaa;
    Ref<VistalInit> m_vistalInit;
    bool started = false;
};

/// Shows the button that offers a rewarded video while there is one to watch.
class rewardedButton : public Component {
public:
    static void Describe(Type<rewardedButton>& type);

    Ref<Object> buttonPrefab;

private:
    void OnStart() override;
    void OnFrame() override;
};

}
