#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/system.h"
#include "engine/scene/type.h"
#include "services/ads/mediation.h"
#include "services/common/panel.h"

namespace services::inline ads {

/// assets/settings/house_ads.yaml.
struct HouseAdsSettings {
    static void Describe(Type<HouseAdsSettings>& type);

    /// False makes every load fail, as it would with no network.
    bool reachable = true;
    float loadSeconds = 1;
    /// How long a rewarded video runs before it pays.
    float videoSeconds = 5;
    /// How long an interstitial stays before it may be closed.
    float closableAfter = 2;
    /// Interface templates, each a poster for one of the game's features, shown in turn.
    std::vector<std::string> posters;
    /// The picture of each billboard placement.
    std::map<std::string, std::string> billboards;
};

/// The game's own mediation: no network, only posters for the game's own features, which load, fail, show and pay as
/// a network's ads would. Times are real time, so a paused game does not stop an ad.
class HouseAds : public Mediation, public System {
public:
    explicit HouseAds(HouseAdsSettings settings) : settings(std::move(settings)) {}

    void SetConsent(bool given) override { consent = given; }
    void SetMetaData(std::string_view, std::string_view) override {}
    void Init(std::string_view appKey) override;
    void OnApplicationPause(bool paused) override { this->paused = paused; }

    bool IsInterstitialReady() const override { return interstitial.ready; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override { return video.ready; }
    void ShowRewardedVideo() override;

    void OnAnimate() override;

private:
    /// An ad on its way in, or ready to be shown.
    struct Slot {
        std::optional<float> loadingFor;
        bool ready = false;
    };

    /// The ad on screen.
    struct Showing {
        explicit Showing(bool rewarded, float left)
            : panel("templates/services/ad_screen"), rewarded(rewarded), left(left) {}
        Panel panel;
        bool rewarded = false;
        float left = 0;
        bool paid = false;
    };

    void Load(Slot& slot);
    /// Whether it is loaded now, and so can say so.
    bool Arrives(Slot& slot, float seconds);
    void Open(bool rewarded);
    void Close();
    void Count(float seconds);
    const std::string& NextPoster();

    HouseAdsSettings settings;
    bool initialized = false;
    bool consent = false;
    bool paused = false;
    Slot interstitial, video;
    std::optional<Showing> showing;
    size_t poster = 0;
};

}
