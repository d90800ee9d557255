#include "support/test_game.h"
#include "tools/content/content_check.h"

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

}
}
