/*
 * Starts the audio ad service, keeps an icon ad in the current scene's rectangle and shows it on a
 * repeating timer. Initialize starts the service, whose success handler creates the ad and sets
 * the timer; OnFrame then shows the ad when the timer is done. SonaraInit is kept across scene
 * loads, so it looks the rectangle up again after a load. BlockAdsIfNeeded stands in front of
 * creating and showing, so switching ads off stops both.
 */
#include "game/commerce/audio_ads.h"

#include "engine/core/log.h"
#include "engine/scene/settings.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "game/commerce/advertising.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/service_locator.h"
#include "services/ads/audio_ads.h"

namespace game::inline commerce {

void AdUnitRect::Describe(Type<AdUnitRect>& type) {
    type.Field("rect", &AdUnitRect::rect);
}

void AdUnitRect::OnStart() {
    // The Image alone is switched off, as the object still serves as the place that CreateAds
    // passes on.
    if (Image* image = rect ? rect->Get<Image>() : nullptr) image->SetEnabled(false);
}

void SonaraInit::Describe(Type<SonaraInit>& type) {
    type.Field("xOffset", &SonaraInit::xOffset)
        .Field("yOffset", &SonaraInit::yOffset)
        .Field("size", &SonaraInit::size)
        .Method("Initialize", &SonaraInit::Initialize)
        .Method("CreateAds", &SonaraInit::CreateAds)
        .Method("ShowIconAd", &SonaraInit::ShowIconAd);
}

void SonaraInit::OnCreate() {
    // A second copy, such as one from a scene loaded again, destroys its own object and leaves the
    // first in charge.
    if (_instance && _instance.Get() != this) return Owner().Destroy();
    _instance = this;
    Owner().Root().KeepAcrossLoads();
    TakeRect();
}

void SonaraInit::TakeRect() {
    const AdUnitRect* unit = ServiceLocator::Get<AdUnitRect>(false);
    rectIcon = unit ? unit->rect : nullptr;
}

void SonaraInit::OnStart() {
    Initialize();
}

void SonaraInit::Initialize() {
    if (BlockAdsIfNeeded()) return;
    AudioAds& ads = Use<AudioAds>();
    if (!ads.IsInitialized() && !_isInitializationInProgress) {
        handlers = {
            ads.initializationSucceeded.Connect([this] {
                _isInitializationInProgress = false;
                _isInitialized = true;
                LogInfo("Initialization Complete");
                handlers.clear();
                CreateAds();
                timer.Run(firstTime);
            }),
            ads.initializationFailed.Connect([this](const AdError&) { _isInitializationInProgress = false; }),
        };
        _isInitializationInProgress = true;
    }
    // The ids must be stored before ads.Initialize, because the success handler calls CreateAds,
    // which uses the placement id.
    const AdSettings settings = Use<Settings>().Read<AdSettings>("ads");
    m_ICON_PLACEMENT_ID = settings.audioIconPlacement;
    m_APP_KEY = settings.audioAppKey;
    firstTime = 60;
    secondTime = 180;
    ads.Initialize(m_APP_KEY);
}

void SonaraInit::CreateAds() {
    if (BlockAdsIfNeeded() || !rectIcon) return;
    Use<AudioAds>().CreateIconAd(m_ICON_PLACEMENT_ID, *rectIcon, {xOffset, yOffset}, size);
}

void SonaraInit::ShowIconAd() {
    if (!BlockAdsIfNeeded() && rectIcon) Use<AudioAds>().Show(m_ICON_PLACEMENT_ID);
}

void SonaraInit::OnFrame() {
    if (BlockAdsIfNeeded() || !timer.Done()) return;
    // Set again before the show, so a scene without a rectangle loses this turn and the next try
    // comes 180 seconds later.
    timer.Run(secondTime);
    ShowIconAd();
}

void SonaraInit::OnSceneLoaded(const Scene&, LoadMode) {
    if (_instance.Get() != this || BlockAdsIfNeeded() || !_isInitialized) return;
    TakeRect();
    if (rectIcon) CreateAds();
}

void SonaraInit::OnApplicationPause(bool paused) {
    Use<AudioAds>().OnApplicationPause(paused);
}

bool SonaraInit::BlockAdsIfNeeded() {
    if (!AdsOff()) {
        AdsBlock = false;
        return false;
    }
    // The exchange returns the old flag, so the removal runs on the first blocked call and later
    // frames skip it.
    if (!std::exchange(AdsBlock, true)) {
        _isInitializationInProgress = false;
        AudioAds& ads = Use<AudioAds>();
        if (ads.PlacementExists(m_ICON_PLACEMENT_ID)) ads.Remove(m_ICON_PLACEMENT_ID);
    }
    return true;
}

}
