/*
 * Takes the game from the consent question to running ads and their rewards. UMPService asks for
 * consent when it starts, and Decided lets StartAds run at most once, which hands the answer to
 * ISInit::Initialize. From then on the mediation's events drive ISInit: its start loads an
 * interstitial, a closed or failed one schedules the next load, and a watched video leads to rew.
 * rewardedButton polls ISInit to know whether to show itself.
 */
#include "game/commerce/advertising.h"

#include <array>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/settings.h"
#include "engine/scene/type.h"
#include "game/commerce/billboards.h"
#include "game/commerce/shop.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "game/foundation/service_locator.h"
#include "services/ads/mediation.h"
#include "services/consent/consent.h"

namespace game::inline commerce {
namespace {

constexpr float kCooldown = 60;
constexpr float kReloadAfterClose = 3;
constexpr float kReloadAfterFailure = 60;
constexpr int kMenuReward = 250;
constexpr float kBillboardsAfter = 0.3f;

/// What a child-directed app tells the networks behind the mediation.
constexpr std::array<std::pair<const char*, const char*>, 4> kChildDirected{{
    {"is_deviceid_optout", "true"},
    {"is_child_directed", "true"},
    {"family_self_certified", "true"},
    {"max_ad_content_rating", "MAX_AD_CONTENT_RATING_G"},
}};

void LogAd(std::string_view event, const AdError* error = nullptr) {
    if (error) return LogInfo("Ads: {}: {} {}", event, error->code, error->message);
    LogInfo("Ads: {}", event);
}

}

void AdSettings::Describe(Type<AdSettings>& type) {
    type.Field("appKey", &AdSettings::appKey)
        .Field("audioAppKey", &AdSettings::audioAppKey)
        .Field("audioIconPlacement", &AdSettings::audioIconPlacement)
        .Field("promotionStoreIds", &AdSettings::promotionStoreIds);
}

void ISInit::Describe(Type<ISInit>& type) {
    type.Field("COPPA_bool", &ISInit::COPPA_bool)
        .Method("ShowFullAd", &ISInit::ShowFullAd)
        .Method("ShowRewardedAd", &ISInit::ShowRewardedAd)
        .Method("LoadFullAd", &ISInit::LoadFullAd)
        .Method("rew", &ISInit::rew)
        .Method("reklamaOn", &ISInit::reklamaOn);
}

void ISInit::OnCreate() {
    // A second instance takes its whole root object with it and leaves the first in place.
    if (_instance && _instance.Get() != this) return Owner().Root().Destroy();
    _instance = this;
    Owner().Root().KeepAcrossLoads();
}

void ISInit::OnEnable() {
    // An instance other than the chosen one must not listen, or one watched video would call rew
    // twice.
    if (_instance.Get() != this) return;
    MediationEvents& events = Use<Mediation>().events;
    handlers = {
        events.initialized.Connect([this] {
            LogAd("started");
            LoadFullAd();
        }),
        events.interstitialReady.Connect([] { LogAd("interstitial ready"); }),
        events.interstitialLoadFailed.Connect([this](const AdError& error) {
            LogAd("interstitial failed to load", &error);
            // A failed load waits a minute before the next try, while a closed ad is replaced
            // after 3 s.
            After(kReloadAfterFailure, &ISInit::LoadFullAd);
        }),
        events.interstitialOpened.Connect([] { LogAd("interstitial opened"); }),
        events.interstitialClicked.Connect([] { LogAd("interstitial clicked"); }),
        events.interstitialShowSucceeded.Connect([] { LogAd("interstitial shown"); }),
        events.interstitialShowFailed.Connect([](const AdError& error) { LogAd("interstitial not shown", &error); }),
        events.interstitialClosed.Connect([this] {
            LogAd("interstitial closed");
            After(kReloadAfterClose, &ISInit::LoadFullAd);
        }),
        events.rewardedVideoAvailability.Connect(
            [](bool available) { LogAd(available ? "rewarded video available" : "rewarded video unavailable"); }),
        events.rewardedVideoOpened.Connect([] { LogAd("rewarded video opened"); }),
        events.rewardedVideoClosed.Connect([] { LogAd("rewarded video closed"); }),
        events.rewardedVideoShowFailed.Connect([](const AdError& error) { LogAd("rewarded video not shown", &error); }),
        events.rewardedVideoClicked.Connect([] { LogAd("rewarded video clicked"); }),
        events.rewardedVideoRewarded.Connect([this] {
            LogAd("rewarded video watched");
            rew();
        }),
    };
}

void ISInit::OnDisable() {
    // Several of the lambdas capture this, so they are let go here; OnEnable connects them afresh.
    handlers.clear();
}

void ISInit::OnApplicationPause(bool paused) {
    Use<Mediation>().OnApplicationPause(paused);
}

// Consent and flags are set before Init, so that they are in place when the mediation starts.
// do_not_sell is the reverse of the consent, while the under-age flag is set whatever the player
// chose.
void ISInit::Initialize(bool consentGiven) {
    Mediation& mediation = Use<Mediation>();
    mediation.SetConsent(consentGiven);
    mediation.SetMetaData("do_not_sell", consentGiven ? "false" : "true");
    mediation.SetMetaData("is_under_age_of_consent", "true");
    if (COPPA_bool) {
        for (const auto& [key, value] : kChildDirected) mediation.SetMetaData(key, value);
        LogInfo("InitializeConsents");
    } else {
        // The message says that COPPA must be on because this is a children's app. Init still
        // follows.
        LogError("COPPA ma byt zapnuta, protoze se jedna o detskou aplikaci");
    }
    mediation.Init(Use<Settings>().Read<AdSettings>("ads").appKey);
    audioSource = Get<AudioSource>();
}

void ISInit::LoadFullAd() {
    Mediation& mediation = Use<Mediation>();
    if (!mediation.IsInterstitialReady()) mediation.LoadInterstitial();
}

void ISInit::ShowFullAd() {
    if (AdsOff() || reklamaa) return;
    LogAd("an interstitial is asked for");
    // reklamaOn is due 60 s after the request, whether or not an ad was ready; while reklamaa is
    // set, further calls return at the top.
    After(kCooldown, &ISInit::reklamaOn);
    reklamaa = true;
    Mediation& mediation = Use<Mediation>();
    if (mediation.IsInterstitialReady()) return mediation.ShowInterstitial();
    LogAd("no interstitial is ready");
    // This call shows nothing, but the load may give a later one something to show.
    LoadFullAd();
}

bool ISInit::IsRewardedVideoAvailable() const {
    return Use<Mediation>().IsRewardedVideoAvailable();
}

void ISInit::ShowRewardedAd() {
    LogAd("a rewarded video is asked for");
    Mediation& mediation = Use<Mediation>();
    // No reward is paid here: it comes through the rewarded event, which calls rew.
    if (mediation.IsRewardedVideoAvailable()) return mediation.ShowRewardedVideo();
    LogAd("no rewarded video is ready");
}

void ISInit::rew() {
    // The scene that is active when the reward arrives decides its form: 250 coins in the menu,
    // elsewhere a doubleSkore message to the object tagged Player. If there is no such object,
    // only the sound is left.
    if (ActiveSceneName() == kMenuScene) {
        AddCoins(kMenuReward);
    } else if (Object* cat = ServiceLocator::FindByTag("Player")) {
        cat->Send("doubleSkore");
    }
    if (audioSource) audioSource->Play();
}

void UMPService::OnCreate() {
    m_Reklamaa = Get<ISInit>();
    m_vistalInit = ServiceLocator::Get<VistalInit>(false);
}

void UMPService::OnStart() {
    Consent& consent = Use<Consent>();
    consent.RequestInfoUpdate([this, &consent](std::optional<std::string> error) {
        if (error) {
            LogInfo("Consent: {}", *error);
            return Decided(true);
        }
        consent.LoadAndShowFormIfRequired([this](std::optional<std::string> dismissed) {
            if (dismissed) LogInfo("Consent: {}", *dismissed);
            Decided(dismissed.has_value());
        });
    });
}

void UMPService::Decided(bool failed) {
    const Consent& consent = Use<Consent>();
    // A failure goes on whatever CanRequestAds says, but with consent as false. Without a failure,
    // a no returns before started is set, so a later call can still start the ads.
    if (!failed && !consent.CanRequestAds()) return;
    // The exchange lets through just the first call that gets this far, so one component starts
    // the ads once.
    if (std::exchange(started, true)) return;
    // What the player said counts; after a failure nobody said yes.
    Run(StartAds(!failed && consent.Given()));
}

Routine UMPService::StartAds(bool consentGiven) {
    // ISInit need not sit on this object, so the service locator is asked next; if it has none
    // either, neither ads nor billboards start.
    if (!m_Reklamaa) m_Reklamaa = ServiceLocator::Get<ISInit>();
    if (!m_Reklamaa) co_return;
    m_Reklamaa->Initialize(consentGiven);
    isAdsInitialized = true;
    if (AdsOff()) co_await NextFrame();
    co_await Seconds(kBillboardsAfter);
    // The boards keep their posters whether ads are off or not.
    if (m_vistalInit) m_vistalInit->Init(consentGiven);
}

void rewardedButton::Describe(Type<rewardedButton>& type) {
    type.Field("buttonPrefab", &rewardedButton::buttonPrefab);
}

void rewardedButton::OnStart() {
    if (buttonPrefab) buttonPrefab->SetActive(false);
}

void rewardedButton::OnFrame() {
    // Shown only while there is a video to watch, so that it never does nothing when pressed.
    const ISInit* ads = ISInit::Instance();
    const bool available = ads && ads->IsRewardedVideoAvailable();
    // SetActive is called only on a change, not on each frame.
    if (buttonPrefab && buttonPrefab->IsActiveSelf() != available) buttonPrefab->SetActive(available);
}

}
