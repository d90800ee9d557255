#include "bake/pipeline/source_tree.h"
#include "bake/props/templates.h"
#include "engine/physics/body.h"
#include "engine/physics/register.h"
#include "support/test_world.h"

namespace bake {
namespace {

using StandingTest = TestWorld;

/// A prop that toppled when something woke it would pay the player for nothing.
TEST_F(StandingTest, EveryLoosePropStaysUprightWhenItIsWoken) {
    constexpr int kToARow = 20;
    RegisterPhysics(world);
    SourceTree sources(ShareFolder() / "assets");
    std::vector<Object*> objects;
    for (const std::string& name : PropNames(sources)) {
        const Prop prop = BuildProp(sources, name);
        // What hangs is held still until the cat disturbs it, and then it is meant to fall.
        if (!prop.IsLoose() || prop.kind == "hanging" || prop.kind == "ornament") continue;
        const Vec3 place(objects.size() % kToARow * 2, 0, objects.size() / kToARow * 2);
        // A floor of its own: contacts on one vast box grow coarse far from its middle, and tip small props there.
        Spawn(fmt::format("BoxCollider: {{center: [{}, -0.5, {}], size: [1.9, 1, 1.9]}}", place.x, place.z));
        Node object = Node::Map({{"name", name}, {"position", place}, {"Body", Node::Map({{"mass", prop.mass}})}});
        AddColliders(object, prop.parts[0].solids);
        objects.push_back(&Spawn(object.ToYaml()));
    }
    ASSERT_FALSE(objects.empty());
    Step(5);
    for (Object* object : objects) object->Get<Body>()->WakeUp();
    Play(2);
    for (Object* object : objects) {
        EXPECT_GT(object->Up().y, std::cos(glm::radians(6.0f))) << object->Name();
        EXPECT_NEAR(object->Position().y, 0, 0.012f) << object->Name();
    }
}

}
}
