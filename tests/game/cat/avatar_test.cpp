/*
 * Covers the player's look: the stored body type, its blend shapes, the coat, hats, collars and
 * costumes, and the cursor that pages through such items. Most tests write choices into the store
 * as integers, dress a model or enter a level, and then inspect the meshes, materials and active
 * objects that result. The menu holds a model for every weight, while a level gets its own copy,
 * so several checks compare the two or count objects to show that nothing was doubled.
 */
#include "engine/animation/animator.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/cat/avatar/attachment_cursor.h"
#include "game/cat/avatar/costumes.h"
#include "game/cat/avatar/dressing.h"
#include "game/cat/avatar/equipment.h"
#include "game/cat/avatar/player_setup.h"
#include "game/cat/avatar/skin_controller.h"
#include "support/test_game.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AvatarTest : public TestGame {
protected:
    static Object& Model(int weight) { return *PlayerSetupSP::Instance->GetPlayerInstance(weight).Find("Model"); }
    static const SkinnedMeshRenderer& Body(const Object& model) {
        return model.Get<SkinController>()->GetSkinnedMeshRenderer();
    }
    static void Save(std::initializer_list<std::pair<const char*, int>> values) {
        for (const auto& [key, value] : values) Use<Store>().SetInt(key, value);
    }
};

TEST(BlendShapeText, SkipsWhatIsNotANumber) {
    // An entry counts only as a whole: "3x" is dropped and not read as 3, and nan is refused
    // although a number parser may know it. Brackets, blanks and the line end do no harm.
    EXPECT_THAT(PlayerSetup::GetFloatsFromString("[10,abc, 2.5 ,,3x,nan,-1]\n"), ElementsAre(10, 2.5f, -1));
}

TEST(AttachmentCursor, WrapsByItemAndByGroup) {
    // 120 items in groups of 50 make three groups, the last with 20. Index 57 is thus the seventh
    // place, counted from 0, in the middle group.
    AttachmentCursor cursor(120, 50, 57);
    EXPECT_EQ(cursor.GroupCount(), 3);
    EXPECT_EQ(cursor.IndexInGroup(), 7);
    std::vector<int> visited;
    for (const auto move : {&AttachmentCursor::NextGroup, &AttachmentCursor::NextGroup,
                            &AttachmentCursor::PreviousGroup, &AttachmentCursor::PreviousGroup}) {
        (cursor.*move)();
        visited.push_back(cursor.AttachmentIndex());
    }
    // Going forwards lands on a group's first item and going backwards on its last. From 0 the
    // step back wraps to 119, and the next one ends at 99.
    EXPECT_THAT(visited, ElementsAre(100, 0, 119, 99));
    cursor.SetCurrentIndex(119);
    EXPECT_EQ(cursor.Right(), 0);
    EXPECT_EQ(cursor.Left(), 119);
}

TEST_F(AvatarTest, ALevelGetsAShapedCopyOfTheStoredTypeWithoutTheMenusComponents) {
    for (const char* variant : {"cat", "dog"}) {
        Restart({.variant = variant});
        Save({{"typKocky", 3}});
        Object& shown = PlayerSetupSP::Instance->GetPlayerInstance(3);
        // Enlarges and shows the menu's own model first, so the later check for a scale of 1
        // proves that the level's copy does not take the change over.
        shown.SetLocalScale(Vec3(3));
        shown.SetActive(true);
        EnterLevel("dum1");
        driver->Step(5);

        ASSERT_EQ(FindAllByTag("Player").size(), 1);
        Object& model = *FindByTag("Player");
        EXPECT_EQ(model.Root().Name(), "Player3");
        EXPECT_EQ(model.Scale(), Vec3(1));
        // One component on the root is the sign that those serving only the menu were left out of
        // the copy.
        EXPECT_EQ(model.Root().Components().size(), 1);
        EXPECT_THAT(Body(model).blendShapes, ElementsAre(0, 0, 100));
        EXPECT_THAT(Body(model).GetMesh().Name(), HasSubstr(variant));
    }
}

TEST_F(AvatarTest, AShortBlendShapeTextLeavesItsWeightUnshaped) {
    // The body has three blend shapes, so one number is too few. The weight is then left at 0
    // throughout rather than shaped in part, and the restart is needed for the file to be read.
    Write("settings/blend_shapes/2.txt", "[100]");
    Restart();
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Weight 2")));
    EXPECT_THAT(Body(Model(2)).blendShapes, testing::Each(0));
}

TEST_F(AvatarTest, ASavedIndexThatDoesNotExistIsLoggedAndTakenAsANewPlayers) {
    Save({{"skin", 4}});
    Dress(Model(1));
    EXPECT_EQ(Body(Model(1)).material.texture.Name(), "textures/coats/cat/4");

    // Out of range above and below. The coat falls back to 0, and the body stays visible since no
    // costume replaces it.
    Save({{"skin", 99}, {"cepice", -1}, {"costume", 50}});
    Dress(Model(1));
    DressCostume(Model(1));
    EXPECT_EQ(Body(Model(1)).material.texture.Name(), "textures/coats/cat/0");
    EXPECT_TRUE(Body(Model(1)).Owner().IsActiveSelf());
    Save({{"typKocky", 5}});
    EXPECT_EQ(StoredCatType(), 1);
    // One message for each bad value: the coat, the hat, the costume and the type.
    EXPECT_EQ(Errors().size(), 4);
}

TEST_F(AvatarTest, APendantNeedsACollar) {
    Equipment& equipment = *Model(1).Get<Equipment>();
    Object& collar = CreateObject("Collar");
    Object& pendant = CreateObject("Pendant");
    // Both go in at index 1, the value saved below, and the insertion needs an entry at index 0
    // already. The pendant stays chosen in all three rounds, so only the collar decides whether it
    // shows.
    equipment.collars.insert(equipment.collars.begin() + 1, collar);
    equipment.pendants.insert(equipment.pendants.begin() + 1, pendant);
    for (const int worn : {0, 1, 0}) {
        Save({{"collar", worn}, {"pendant", 1}});
        Dress(Model(1));
        EXPECT_EQ(collar.IsActive(), worn == 1);
        EXPECT_EQ(pendant.IsActive(), worn == 1);
    }
}

TEST_F(AvatarTest, AHatLoadedOnDemandExistsOnceAndOnlyWhileItIsWorn) {
    Write("cap.yaml", "{name: CapModel, BoxCollider: {}}");
    Write("templates/avatar/new_hats.yaml", R"(children: [{active: false, AttachmentLoader: {}},
        {name: Cap, active: false, AttachmentLoader: {AttachmentReference: cap}}])");
    Restart();
    const size_t hats = Model(1).Get<Equipment>()->Hats().size();
    // The added cap comes last, so its index is the number of hats less one.
    Save({{"cepice", static_cast<int>(hats) - 1}});
    Dress(Model(1));
    // Switches on what stands above the menu's model, so the level copies a model that is in use.
    // Had a loaded cap been copied along and then loaded again, there would be two below.
    Model(1).Parent()->Parent()->SetActive(true);
    EnterLevel("dum1");
    driver->Step(5);

    Object& model = *FindByTag("Player");
    EXPECT_EQ(model.Get<Equipment>()->Hats().size(), hats);
    ASSERT_EQ(FindObjects("CapModel", Include::Inactive).size(), 1);
    EXPECT_FALSE(model.Find("CapModel")->Components()[0]->IsEnabled()) << "what is worn never collides";
    model.Find("Cap")->SetActive(false);
    driver->Step(1);
    // The search includes inactive objects, so the cap must be gone and not merely hidden once its
    // loader is switched off.
    EXPECT_EQ(FindObject("CapModel", Include::Inactive), nullptr);
}

TEST_F(AvatarTest, CostumesGoRoundAndEachGetsTheBodyCutForIt) {
    Object& cat = Spawn(R"(
        Costumes: {mainMesh: Main, legsMesh: Legs, sleevesMesh: Sleeves, weightID: 2,
                   costumes: [{low: A}, {low: B}, {low: B}, {low: C}]}
        children: [{name: Main}, {name: Legs}, {name: Sleeves},
                   {name: Rack, active: false, children: [{name: A, active: false}, {name: B, active: false},
                                                          {name: C, active: false}]}])");
    const auto shown = [&] {
        std::string names;
        // Lists the active objects below the cat in tree order and leaves out the cat itself, so
        // one string tells both the body and the costume.
        cat.ForEach(Include::Active, [&](Object& object) { names += &object == &cat ? "" : object.Name() + " "; });
        return names;
    };
    // Four costumes and the bare body make a round of five. The first is worn with the sleeves
    // mesh, the fourth with the legs mesh and the two between with the main one. The middle two
    // share B, which must stay visible when one takes over from the other.
    for (const char* expected : {"Sleeves Rack A ", "Main Rack B ", "Main Rack B ", "Legs Rack C ", "Main "}) {
        cat.Get<Costumes>()->Next();
        EXPECT_EQ(shown(), expected);
    }
    // From the bare body, going back leads to the last costume, index 3.
    EXPECT_EQ(cat.Get<Costumes>()->Previous(), 3);
}

}
}
