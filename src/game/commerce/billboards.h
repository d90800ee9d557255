#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline render {
class Camera;
}

namespace game::inline commerce {

/// The placement ids of one game, one for each format of board.
struct VistalGameConfig {
    static void Describe(Type<VistalGameConfig>& type);

    std::string gameName;
    std::string _4_3, _16_9, _300_250, _728_90, _160_600, _300_600, _970_250, _320_50, _320_320;
};

/// assets/settings/billboards.yaml: which game's placement ids the boards take.
struct VistalConfig {
    static void Describe(Type<VistalConfig>& type);

    int currentGame = 0;
    std::vector<VistalGameConfig> configs;
};

/// A board of the billboard service: its poster is filled by its placement.
class BillboardPlacement : public Component {
public:
    static void Describe(Type<BillboardPlacement>& type);

    /// The part that shows the poster: by default its child "poster".
    Ref<Object> poster;
    std::string placementId;

private:
    void OnStart() override;
};

/// Gives its board the placement id of the current game, for the board's format.
class VistalPlacementCustomId : public Component {
public:
    static void Describe(Type<VistalPlacementCustomId>& type);

    /// The name of a format: "_16_9", "_300_250"...
    std::string key;

private:
    void OnCreate() override;
};

/// Starts the billboard service once the player has answered about consent.
class VistalInit : public Component {
public:
    static void Describe(Type<VistalInit>&) {}
    void Init(bool consentGiven);

private:
    void OnStart() override;

    Ref<Camera> mainCamera;
};

}
