#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "services/prelude.h"

namespace services::inline ads {

struct AdError {
    int code = 0;
    std::string message;
};

/// What the mediation service says, on the main loop.
struct MediationEvents {
    Signal<> initialized;
    Signal<> interstitialReady;
    Signal<const AdError&> interstitialLoadFailed;
    Signal<> interstitialOpened;
    Signal<> interstitialClicked;
    Signal<> interstitialShowSucceeded;
    Signal<const AdError&> interstitialShowFailed;
    Signal<> interstitialClosed;
    /// Whether a rewarded video can be shown now; raised whenever that changes.
    Signal<bool> rewardedVideoAvailability;
    Signal<> rewardedVideoOpened;
    Signal<> rewardedVideoClosed;
    Signal<const AdError&> rewardedVideoShowFailed;
    Signal<> rewardedVideoClicked;
    /// The video was watched to its end.
    Signal<> rewardedVideoRewarded;
};

/// Full-screen ads between moments of play, and videos that pay the player for watching them.
class Mediation {
public:
    virtual ~Mediation() = default;

    /// What the player agreed to; an ad that may not be chosen for them is not.
    virtual void SetConsent(bool given) = 0;
    virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
    virtual void Init(std::string_view appKey) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    MediationEvents events;
};

}
