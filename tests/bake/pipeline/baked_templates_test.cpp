/*
 * Reads each YAML file among the baked templates with both the game's own reader and the full
 * parser, and expects the same nodes from both.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "support/same_node.h"

namespace engine {
namespace {

TEST(BakedTemplates, AreReadByTheGamesOwnReaderJustAsByAParserOfAllOfYaml) {
    int read = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(ShareFolder() / "baked" / "templates")) {
        if (file.path().extension() != ".yaml") continue;
        const std::string text = ReadFile(file.path());
        ASSERT_TRUE(text.starts_with(Node::kOwnYaml)) << file.path();
        const auto own = Node::ReadOwnYaml(text, "baked");
        ASSERT_TRUE(own.has_value()) << file.path();
        // Without the mark, which is a comment to the other.
        ExpectSameNode(*own, Node::Parse("\n" + text.substr(Node::kOwnYaml.size()), "baked"));
        ++read;
    }
    // Without this, a folder with few or no templates would pass.
    EXPECT_GT(read, 1000);
}

}
}
