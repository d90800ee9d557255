/*
 * Gives boards their placement ids from the settings and hands the boards to the billboard
 * service. VistalPlacementCustomId writes the id into the BillboardPlacement on its own object in
 * OnCreate, and that board reads it in OnStart, so the id must be there by then. VistalInit passes
 * on the consent answer and starts the service.
 */
#include "game/commerce/billboards.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/settings.h"
#include "engine/scene/type.h"
#include "services/ads/billboards.h"

namespace game::inline commerce {

void VistalGameConfig::Describe(Type<VistalGameConfig>& type) {
    // The names given here are what a board's key is matched against, so renaming one breaks the
    // boards and settings that use it.
    type.Field("gameName", &VistalGameConfig::gameName)
        .Field("_4_3", &VistalGameConfig::_4_3)
        .Field("_16_9", &VistalGameConfig::_16_9)
        .Field("_300_250", &VistalGameConfig::_300_250)
        .Field("_728_90", &VistalGameConfig::_728_90)
        .Field("_160_600", &VistalGameConfig::_160_600)
        .Field("_300_600", &VistalGameConfig::_300_600)
        .Field("_970_250", &VistalGameConfig::_970_250)
        .Field("_320_50", &VistalGameConfig::_320_50)
        .Field("_320_320", &VistalGameConfig::_320_320);
}

void VistalConfig::Describe(Type<VistalConfig>& type) {
    type.Field("currentGame", &VistalConfig::currentGame).Field("configs", &VistalConfig::configs);
}

void BillboardPlacement::Describe(Type<BillboardPlacement>& type) {
    type.Field("poster", &BillboardPlacement::poster).Field("placementId", &BillboardPlacement::placementId);
}

void BillboardPlacement::OnStart() {
    if (!poster) poster = Owner().Find("poster");
    // A board with no poster or no id is left unfilled.
    if (poster && !placementId.empty()) Use<Billboards>().Place(*poster, placementId);
}

void VistalPlacementCustomId::Describe(Type<VistalPlacementCustomId>& type) {
    type.Field("key", &VistalPlacementCustomId::key);
}

void VistalPlacementCustomId::OnCreate() {
    const VistalConfig config = Use<Settings>().Read<VistalConfig>("billboards");
    // With three games, 0 to 2 pass; an empty list fails for every index.
    if (config.currentGame < 0 || config.currentGame >= static_cast<int>(config.configs.size())) {
        return LogError("Cannot found game data in VistalConfig");
    }
    BillboardPlacement* placement = Get<BillboardPlacement>();
    VistalGameConfig game = config.configs[config.currentGame];
    const FieldInfo* field = DescriptionOf<VistalGameConfig>().FindField(key);
    // The type is checked because the cast below reads the member as a std::string.
    if (!field || field->codec->type != typeid(std::string)) return Report("There is no format " + key);
    if (placement) placement->placementId = *static_cast<const std::string*>(field->locate(&game));
}

void VistalInit::OnStart() {
    mainCamera = Camera::Main();
}

void VistalInit::Init(bool consentGiven) {
    // The player's own answer, not a yes for them.
    Billboards& billboards = Use<Billboards>();
    // Consent is set first, so that the service already has it when it starts.
    billboards.SetConsent(consentGiven);
    billboards.Initialize();
}

}
