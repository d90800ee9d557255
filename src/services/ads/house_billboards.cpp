/*
 * Puts a picture on each poster by its placement id, or raises `noAd`. Posters placed before
 * `Initialize` are queued in `waiting` and filled by it; later ones are filled at once.
 */
#include "services/ads/house_billboards.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace services::inline ads {

void HouseBillboards::Initialize() {
    if (std::exchange(initialized, true)) return;
    for (auto& [poster, placement] : std::exchange(waiting, {})) {
        // One whose reference is empty by now is skipped, with no event.
        if (poster) Fill(*poster, placement);
    }
}

void HouseBillboards::Place(Object& poster, std::string_view placementId) {
    if (!initialized) return waiting.emplace_back(&poster, std::string(placementId)), void();
    Fill(poster, std::string(placementId));
}

void HouseBillboards::Fill(Object& poster, const std::string& placementId) {
    const auto picture = pictures.find(placementId);
    MeshRenderer* renderer = poster.Get<MeshRenderer>();
    if (!reachable || picture == pictures.end() || !renderer) return noAd.Raise(placementId);
    renderer->material.SetTexture("_MainTex", Asset<Texture>(picture->second));
    renderer->material.color = Color{};
    loaded.Raise(placementId);
}

}
