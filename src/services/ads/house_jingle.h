#pragma once

#include <string>

#include "engine/scene/system.h"
#include "services/ads/audio_ads.h"

namespace services::inline ads {

/// The game's own audio ad: its jingle, with a note in the corner while it plays.
class HouseJingle : public AudioAds, public System {
public:
    explicit HouseJingle(bool reachable) : reachable(reachable) {}

    bool IsInitialized() const override { return initialized; }
    void Initialize(std::string_view appKey) override;
    void CreateIconAd(std::string_view placement, Object& rect, Vec2 offset, float size) override;
    bool PlacementExists(std::string_view placement) const override;
    void Show(std::string_view placement) override;
    void Remove(std::string_view placement) override;
    void OnApplicationPause(bool paused) override { this->paused = paused; }

    void OnAnimate() override;

private:
    bool reachable;
    bool initialized = false;
    bool starting = false;
    bool paused = false;
    std::string placement;
    Ref<Object> icon;
    /// How long the jingle has still to play.
    float playing = 0;
};

}
