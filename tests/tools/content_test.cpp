#include <set>

#include "support/test_game.h"
#include "tools/content/content_check.h"
#include "tools/content/coverage.h"

namespace game {
namespace {

class Content : public TestGame, public testing::WithParamInterface<const char*> {
protected:
    Content() : TestGame({.variant = GetParam()}) {}
};

TEST_P(Content, EverySceneAndTemplateIsSound) {
    CheckContent();
}

INSTANTIATE_TEST_SUITE_P(Variants, Content, testing::Values("cat", "dog"), [](const auto& test) { return test.param; });

using ContentCheck = TestGame;

TEST_F(ContentCheck, FindsFaultsInWhatNothingUses) {
    Write("torn.png", "not a picture");
    Write("templates/forgotten.yaml", "name: a\nMeshRenderer: {material.texture: torn}\nTeleporter: {}");
    CheckContent();
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("forgotten.yaml:3: unknown component 'Teleporter'"),
                                               testing::HasSubstr("forgotten.yaml:2: 'torn' cannot be loaded")));
}

// The quest types and kinds of seed that no level offers yet. The houses still to be built take them up, so this list
// only ever shrinks; whatever is not on it must stay in some level.
// clang-format off
const std::set<std::string_view> kStillToPlace = {
    "KnockBillboard", "KnockPole",
    "DropCookingPot", "DropMirror", "TurnOnCeilingFan",
    "DropTrashCan",
    "DropTreeTrunkToWater", "CatchFish", "GlideDownFromHill", "ScratchPillow", "KnockTvRemote",
    "KnockWarningTable", "ScratchTowel", "JumpInLifebuoy", "SwimmingTableToWater", "DropRegal",
    "EatDriedFish", "GoToTown", "FindElixir_GiantGrowth", "GetCabbageOutside", "DropMilk", "DropCoffeemaker",
    "DropClothes", "DropTowel", "ScoreBilliardBall", 
    "KnockWood_Fireplace", "KnockCap", "DropIceCreamCartToWater", "DropRegalToWater", "DropMoney",
    "QuestSeedCatchPrey"};
// clang-format on

TEST_F(ContentCheck, EveryQuestTypeSeedAndAchievementIsInSomeLevel) {
    const Gaps gaps = FindGaps(Survey());
    for (const std::string& type : gaps.questTypes)
        EXPECT_TRUE(kStillToPlace.contains(type)) << type << " is in no level";
    for (const std::string& kind : gaps.seedKinds)
        EXPECT_TRUE(kStillToPlace.contains(kind)) << kind << " is on nothing";
    for (const std::string& id : gaps.achievements)
        EXPECT_TRUE(kStillToPlace.contains(id)) << "nothing earns the achievement " << id;
}

}
}
