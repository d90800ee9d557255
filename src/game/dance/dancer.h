#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline render {
class Texture;
}

namespace game::inline dance {

/// Hands out the places on the dance floor, each once.
class PositionsController : public Component {
public:
    static void Describe(Type<PositionsController>& type);

    /// A free place by chance; nothing when all are taken.
    std::optional<Vec3> GetNextPosition();
    int CountPositions() const;

private:
    void OnCreate() override;

    std::vector<Ref<Object>> positions;
    std::vector<Vec3> availablePositions;
};

/// One of the crowd. It starts at a free place, turned a random way.
class Dancer : public Component {
public:
    static void Describe(Type<Dancer>& type);

    void Check() override;

private:
    void OnStart() override;

    Ref<PositionsController> positionsController;
};

/// Gives a dancer one of some coats by chance.
class DancerSkin : public Component {
public:
    static void Describe(Type<DancerSkin>& type);

private:
    void OnStart() override;

    std::vector<Asset<Texture>> skins;
};

/// Gives a bare model the build that the player has chosen, and all that it wears in the save.
class StoredOutfit : public Component {
public:
    static void Describe(Type<StoredOutfit>&) {}

private:
    void OnStart() override;
};

}
