/*
 * Plays a sound as an ad and shows an icon while its time runs. `Initialize` only sets a flag,
 * which `OnAnimate` answers before it counts `playing` down and hides the icon. `Show` needs a
 * successful start and an icon from `CreateIconAd`. There is one placement, so a new one replaces
 * the old.
 */
#include "services/ads/house_jingle.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound.h"
#include "engine/scene/clock.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace services::inline ads {
namespace {

constexpr const char* kJingle = "sounds/jingles/ad";
const AdError kOffline{520, "The audio ads cannot be reached"};

}

void HouseJingle::Initialize(std::string_view) {
    // After a failed start both flags are false, so it can be tried again.
    if (initialized || starting) return;
    starting = true;
}

void HouseJingle::OnAnimate() {
    // Starting takes a frame, as a network's answer would.
    if (std::exchange(starting, false)) {
        initialized = reachable;
        reachable ? initializationSucceeded.Raise() : initializationFailed.Raise(kOffline);
    }
    // A pause holds the countdown, but a pending start above is still answered.
    if (paused || playing <= 0) return;
    playing -= Time().realDelta;
    if (playing <= 0 && icon) icon->SetActive(false);
}

void HouseJingle::CreateIconAd(std::string_view name, Object& rect, Vec2 offset, float size) {
    Remove(placement);
    placement = name;
    icon = Instantiate(Asset<Template>("templates/services/audio_icon"), {.parent = &rect});
    if (!icon) return;
    if (Widget* widget = icon->Get<Widget>()) {
        widget->offset = -offset;
        widget->size = Vec2(size);
    }
    icon->SetActive(false);
}

bool HouseJingle::PlacementExists(std::string_view name) const {
    // An empty `placement` means there is none, so it must not match an empty name.
    return !placement.empty() && placement == name;
}

void HouseJingle::Show(std::string_view name) {
    if (!initialized || !PlacementExists(name) || !icon || playing > 0) return;
    Use<Audio>().PlayFlat(kJingle);
    playing = Asset<Sound>(kJingle)->Duration();
    icon->SetActive(true);
}

void HouseJingle::Remove(std::string_view name) {
    if (!PlacementExists(name)) return;
    if (icon) icon->Destroy();
    icon = nullptr;
    placement.clear();
    // Otherwise the old countdown would make `Show` refuse the next placement.
    playing = 0;
}

}
