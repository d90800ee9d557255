#include "engine/core/node.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Node, FaultsNameTheFileAndTheLine) {
    const struct {
        const char* yaml;
        const char* error;
    } cases[] = {
        {"name: vase\nsize: [1, 2]", "vase.yaml:2: expected 3 numbers"},
        {"name: vase\n\nsize: [1, 2, tall]", "vase.yaml:3: expected a number, not 'tall'"},
        {"size: nan", "vase.yaml:1: expected a number"},
        {"name: vase", "vase.yaml:1: 'size' is missing"},
        {"size: 1\nsize: 2", "vase.yaml:2: 'size' is given twice"},
        {"size: 1\nsise: 2", "vase.yaml:2: unknown key 'sise'"},
        {"name: vase\nsize: [1, 2}", "vase.yaml:2: "},
    };
    for (const auto& bad : cases) {
        const auto read = [&] {
            const Node node = Node::Parse(bad.yaml, "vase.yaml");
            node.AllowOnly({"name", "size"});
            node["size"].As<Vec3>();
        };
        EXPECT_THAT(read, ThrowsMessage<ContentError>(HasSubstr(bad.error))) << bad.yaml;
    }
}

TEST(Node, MergesAnchorsAndSurvivesWriting) {
    const Node source = Node::Parse("a: &a {mass: .5, code: '007'}\nb: {<<: *a, mass: 2, turn: [30, -100, 45]}", "x");
    const Node b = Node::Parse(source.ToYaml(), "y")["b"];
    EXPECT_EQ(b["mass"].As<float>(), 2);
    EXPECT_TRUE(b["code"].IsString());
    EXPECT_LT(glm::distance(Node(b["turn"].As<Quat>()).As<Vec3>(), Vec3(30, -100, 45)), 1e-3f);
}

}
}
