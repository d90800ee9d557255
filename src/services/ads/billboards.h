#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/ref.h"
#include "services/prelude.h"

namespace engine::inline scene {
class Object;
}

namespace services::inline ads {

/// Posters on boards that stand in the levels, each filled by its placement.
class Billboards {
public:
    virtual ~Billboards() = default;

    virtual void SetConsent(bool given) = 0;
    virtual void Initialize() = 0;
    /// A board's poster, whose first material gets the placement's picture once it has loaded.
    virtual void Place(Object& poster, std::string_view placementId) = 0;

    /// The placement, when its poster has come, or none has.
    Signal<std::string_view> loaded;
    Signal<std::string_view> noAd;
};

}
