/*
 * Runs an interstitial slot and a rewarded video slot from loading to closing, on timers. `Load`
 * starts a slot's timer, `OnAnimate` advances it until `Arrives` settles whether an ad is ready,
 * and a show call spends that ad and opens the panel. `Count` runs the ad's time down, and `Close`
 * drops the panel and reports it. Both kinds share `showing`, so one ad is up at a time. `Init`
 * has to come first, as `Load` does nothing before it.
 */
#include "services/ads/house_ads.h"

#include <utility>

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"

namespace services::inline ads {
namespace {

const AdError kNoFill{509, "No ad to show"};
const AdError kNotReady{510, "No ad is ready"};

}

void HouseAdsSettings::Describe(Type<HouseAdsSettings>& type) {
    type.Field("reachable", &HouseAdsSettings::reachable)
        .Field("loadSeconds", &HouseAdsSettings::loadSeconds)
        .Field("videoSeconds", &HouseAdsSettings::videoSeconds)
        .Field("closableAfter", &HouseAdsSettings::closableAfter)
        .Field("posters", &HouseAdsSettings::posters)
        .Field("billboards", &HouseAdsSettings::billboards);
}

void HouseAds::Init(std::string_view) {
    if (std::exchange(initialized, true)) return;
    LogInfo("House ads started, {}", consent ? "with consent" : "without consent");
    events.initialized.Raise();
    // Only the video loads unasked; an interstitial waits for `LoadInterstitial`.
    Load(video);
}

void HouseAds::Load(Slot& slot) {
    // A second call must not restart a running timer or replace an ad already in hand.
    if (!initialized || slot.ready || slot.loadingFor) return;
    slot.loadingFor = 0;
}

void HouseAds::LoadInterstitial() {
    Load(interstitial);
}

// True once per load, whether it worked or not: with `loadSeconds` at 1 and frames of 0.4, the
// third frame reaches 1.2 and settles it.
bool HouseAds::Arrives(Slot& slot, float seconds) {
    if (!slot.loadingFor) return false;
    *slot.loadingFor += seconds;
    if (*slot.loadingFor < settings.loadSeconds) return false;
    slot.loadingFor.reset();
    // With no posters the load fails, which also keeps `NextPoster` from dividing by zero.
    slot.ready = settings.reachable && !settings.posters.empty();
    return true;
}

void HouseAds::OnAnimate() {
    if (paused) return;
    const float seconds = Time().realDelta;
    if (Arrives(interstitial, seconds)) {
        interstitial.ready ? events.interstitialReady.Raise() : events.interstitialLoadFailed.Raise(kNoFill);
    }
    if (Arrives(video, seconds)) {
        events.rewardedVideoAvailability.Raise(video.ready);
        // A network tries again by itself.
        if (!video.ready) Load(video);
    }
    if (showing) Count(seconds);
}

const std::string& HouseAds::NextPoster() {
    return settings.posters[poster++ % settings.posters.size()];
}

void HouseAds::ShowInterstitial() {
    if (!interstitial.ready || showing) return events.interstitialShowFailed.Raise(kNotReady);
    interstitial.ready = false;
    Open(false);
    events.interstitialOpened.Raise();
    events.interstitialShowSucceeded.Raise();
}

void HouseAds::ShowRewardedVideo() {
    if (!video.ready || showing) return events.rewardedVideoShowFailed.Raise(kNotReady);
    video.ready = false;
    events.rewardedVideoAvailability.Raise(false);
    Open(true);
    events.rewardedVideoOpened.Raise();
}

void HouseAds::Open(bool rewarded) {
    showing.emplace(rewarded, rewarded ? settings.videoSeconds : settings.closableAfter);
    Panel& panel = showing->panel;
    if (Object* slot = panel.Find("Poster")) Instantiate(Asset<Template>(NextPoster()), {.parent = slot});
    panel.SetActive("Chosen", consent);
    panel.SetActive("General", !consent);
    panel.SetActive("Video", rewarded);
    // A video can be closed from the start, at the cost of its reward; an interstitial's button
    // waits for `Count`.
    panel.SetActive("Close", rewarded);
    panel.OnClick("Close", [this] { Close(); });
    panel.OnClick("Poster", [this] {
        showing->rewarded ? events.rewardedVideoClicked.Raise() : events.interstitialClicked.Raise();
    });
    // Puts the first number up at once instead of a frame later.
    Count(0);
}

void HouseAds::Count(float seconds) {
    Showing& ad = *showing;
    // The panel can vanish without its button being pressed, and the closing event is still owed.
    if (!ad.panel.IsOpen()) return Close();
    ad.left = std::max(0.0f, ad.left - seconds);
    if (!ad.rewarded) {
        if (ad.left == 0) ad.panel.SetActive("Close", true);
        return;
    }
    // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when the time is up.
    ad.panel.SetText("Video/Seconds", std::to_string(static_cast<int>(std::ceil(ad.left))));
    // `Count` keeps running at zero until the ad is closed; `paid` holds the reward to one.
    if (ad.left == 0 && !std::exchange(ad.paid, true)) {
        ad.panel.SetActive("Video", false);
        ad.panel.SetActive("Watched", true);
        events.rewardedVideoRewarded.Raise();
    }
}

void HouseAds::Close() {
    if (!showing) return;
    const bool rewarded = showing->rewarded;
    // Cleared before the events, so a listener that shows another ad is not refused because of
    // this one.
    showing.reset();
    if (!rewarded) return events.interstitialClosed.Raise();
    events.rewardedVideoClosed.Raise();
    Load(video);
}

}
