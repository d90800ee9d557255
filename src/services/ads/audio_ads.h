#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/ref.h"
#include "services/ads/mediation.h"

namespace engine::inline scene {
class Object;
}

namespace services::inline ads {

/// Ads that are heard, with a small icon in a corner while they play.
class AudioAds {
public:
    virtual ~AudioAds() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::string_view appKey) = 0;
    /// Makes the icon ad of a placement in `rect`, an interface rectangle, `size` units across and `offset` in from
    /// its top right corner. It shows when the ad plays.
    virtual void CreateIconAd(std::string_view placement, Object& rect, Vec2 offset, float size) = 0;
    virtual bool PlacementExists(std::string_view placement) const = 0;
    virtual void Show(std::string_view placement) = 0;
    /// Takes the placement's ad and its icon away.
    virtual void Remove(std::string_view placement) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    Signal<> initializationSucceeded;
    Signal<const AdError&> initializationFailed;
};

}
