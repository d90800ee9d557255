/*
 * Places the crowd on the floor's points and dresses it. PositionsController gathers and shuffles
 * the places in OnCreate, and each Dancer takes one in OnStart, so the list must be filled before
 * the dancers start. DancerSkin and StoredOutfit work on their own and change only how a model
 * looks.
 */
#include "game/dance/dancer.h"

#include "engine/render/texture.h"
#include "engine/scene/type.h"
#include "game/cat/avatar/dressing.h"
#include "game/cat/avatar/player_setup.h"
#include "game/cat/avatar/skin_controller.h"
#include "game/foundation/utilities.h"

namespace game::inline dance {
namespace {

constexpr int kWidestTurn = 180;
constexpr std::string_view kNoRoom = "there are more dancers than positions";

}

void PositionsController::Describe(Type<PositionsController>& type) {
    type.Field("positions", &PositionsController::positions);
}

void PositionsController::OnCreate() {
    for (const Ref<Object>& point : positions) {
        if (point->IsActiveSelf()) availablePositions.push_back(point->Position());
    }
    // One shuffle is enough: taking places from the end then gives a random one each time, without
    // repeats.
    Use<Random>().Shuffle(availablePositions);
}

std::optional<Vec3> PositionsController::GetNextPosition() {
    if (availablePositions.empty()) return {};
    const Vec3 position = availablePositions.back();
    availablePositions.pop_back();
    return position;
}

int PositionsController::CountPositions() const {
    // Counts the points themselves, since the list of free places is filled in OnCreate and
    // shrinks as dancers take from it. Inactive points are left out in both.
    return std::ranges::count_if(positions, [](const Ref<Object>& point) { return point && point->IsActiveSelf(); });
}

void Dancer::Describe(Type<Dancer>& type) {
    type.Field("positionsController", &Dancer::positionsController);
}

void Dancer::Check() {
    if (!positionsController) return Report("a dancer needs a positionsController");
    // Dancers that use another controller are not counted, because each controller has places of
    // its own.
    const auto crowd = Owner().Root().GetAllInChildren<Dancer>();
    const auto sharesFloor = [&](Dancer* other) {
        return other->positionsController.Get() == positionsController.Get();
    };
    if (std::ranges::count_if(crowd, sharesFloor) > positionsController->CountPositions()) Report(kNoRoom);
}

void Dancer::OnStart() {
    const std::optional<Vec3> position = positionsController->GetNextPosition();
    if (!position) {
        Report(kNoRoom);
        // A dancer without a place is switched off instead of being left where the scene put it.
        return Owner().SetActive(false);
    }
    Owner().SetPosition(*position);
    Owner().Rotate(kUp, static_cast<float>(Utilities::RandomInt(0, kWidestTurn)));
}

void DancerSkin::Describe(Type<DancerSkin>& type) {
    type.Field("skins", &DancerSkin::skins);
}

void DancerSkin::OnStart() {
    // With no skins listed, the model keeps the coat it has.
    if (!skins.empty()) Ref(Get<SkinController>())->SetMainTexture(Use<Random>().Pick(skins));
}

void StoredOutfit::OnStart() {
    PlayerSetupSP::Instance->Shape(Owner(), StoredCatType());
    Dress(Owner());
    DressCostume(Owner());
}

}
