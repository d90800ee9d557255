/*
 * Checks how Node reads and writes YAML: faults that name their place, merged anchors, and the
 * agreement of two readers. Node::Parse takes general YAML, while Node::ReadOwnYaml takes only
 * text that opens with the mark kOwnYaml and returns nothing for text that it leaves to Parse. The
 * later tests write a tree with ToYaml, read it through both, and require the same nodes or the
 * same error.
 */
#include "engine/core/node.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "support/same_node.h"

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
    // Messages are matched in part, so the last case pins only the file and the line and leaves
    // the wording open.
    for (const auto& bad : cases) {
        // A fault may come up at any of these steps: a repeated key stops Parse, a stray key stops
        // AllowOnly, and a bad or missing value stops the conversion.
        const auto read = [&] {
            const Node node = Node::Parse(bad.yaml, "vase.yaml");
            node.AllowOnly({"name", "size"});
            node["size"].As<Vec3>();
        };
        EXPECT_THAT(read, ThrowsMessage<ContentError>(HasSubstr(bad.error))) << bad.yaml;
    }
}

TEST(Node, MergesAnchorsAndSurvivesWriting) {
    // The merge brings mass and code into b, where b's own mass of 2 wins over the .5 that came
    // with it.
    const Node source = Node::Parse("a: &a {mass: .5, code: '007'}\nb: {<<: *a, mass: 2, turn: [30, -100, 45]}", "x");
    const Node b = Node::Parse(source.ToYaml(), "y")["b"];
    EXPECT_EQ(b["mass"].As<float>(), 2);
    // The quotes are what make 007 text, so writing must not lose them.
    EXPECT_TRUE(b["code"].IsString());
    // The angles go through a quaternion and back and are compared as numbers, so another triple
    // for the same turn would fail.
    EXPECT_LT(glm::distance(Node(b["turn"].As<Quat>()).As<Vec3>(), Vec3(30, -100, 45)), 1e-3f);
}

TEST(Node, ReadsWhatItWroteAsTheGeneralParserDoes) {
    Node nested = Node::Map({{"a", 1}, {"b", Node::List({Node::Map({{"c", "d"}, {"e", Node()}})})}});
    // The texts hold what YAML would take for syntax if it stood bare: quotes, a hash, a colon in
    // a key, line breaks, commas and brackets, a leading dash, a tilde.
    const Node written = Node::Map({
        {"name", "vase \"blue\" \\ \u2713 #1: 'x'"},
        {"Kancelare Novy", true},
        {"odd: key", "x"},
        {"lines", "one\ntwo\tthree\x01"},
        {"size", Vec3(1, -0.5f, 2e-7f)},
        {"flow", Node::Map({{"x", 1}, {"y", "two, three]"}, {"z", "-"}})},
        {"empty", Node::List()},
        {"nothing", Node()},
        {"children", Node::List({nested, Node::List({1, 2}), Node::List({Node::List({Node(1)}), Node()}), Node::Map(),
                                 Node(), "- not a dash", "~", ""})},
    });
    const std::string text = written.ToYaml();
    const auto read = Node::ReadOwnYaml(std::string(Node::kOwnYaml) + text, "x");
    ASSERT_TRUE(read.has_value()) << text;
    // The general parser reads the text without the mark, which is a comment to it.
    const Node parsed = Node::Parse("\n" + text, "x");
    ExpectSameNode(*read, parsed);
    EXPECT_EQ(read->Where().Describe("here"), "x:2: here");
}

TEST(Node, LeavesWhatItWouldNotWriteToTheGeneralParser) {
    for (const char* text : {"a: 1  # note\n", "a: &x 1\nb: *x\n", "a: 'q'\n", "a: |\n  text\n", "a: one\n  two\n",
                             "- a\n# note\n- b\n", "a:\n- 1\n", "---\na: 1\n", "a: [1, [2]]\n", "a: \"open\n"}) {
        // Being handed a form that it does not take is no error for ReadOwnYaml: it returns
        // nothing, and does not throw.
        EXPECT_FALSE(Node::ReadOwnYaml(std::string(Node::kOwnYaml) + text, "x").has_value()) << text;
        const std::string general = std::string(Node::kOwnYaml) + text;
        // The unclosed quote is the one text here that is not valid YAML, so Parse is not asked to
        // accept it.
        if (std::string_view(text) != "a: \"open\n") {
            EXPECT_NO_THROW(Node::Parse(general, "x")) << text;
        }
    }
    // Without the mark even the plainest text is declined.
    EXPECT_FALSE(Node::ReadOwnYaml("a: 1\n", "x").has_value());
    EXPECT_THAT([] { Node::Parse(std::string(Node::kOwnYaml) + "a: 1\na: 2\n", "x"); },
                ThrowsMessage<ContentError>(HasSubstr("x:3: 'a' is given twice")));
}

TEST(Node, ReadsASpoiltTextAsTheGeneralParserDoesOrLeavesItToIt) {
    // Each spoilt text has a letter changed, put in or taken out, from those that mean something to YAML.
    const std::string written = Node::Map({{"name", "vase \"x\""},
                                           {"Kancelare Novy", true},
                                           {"odd: key", "a\\b\\n"},
                                           {"flow", Node::Map({{"x", 1}, {"y", "t, u"}})},
                                           {"size", Vec3(1, -2, 3)},
                                           {"children", Node::List({Node::Map({{"a", 1}, {"b", Node::List({1, 2})}}),
                                                                    Node::List({Node(1), Node()}), Node::Map()})}})
                                    .ToYaml();
    constexpr std::string_view kLetters = " \n-:,[]{}\"\\#'&*!|>~0a";
    // A fixed seed brings the same spoilt texts in each run, so a failure can be repeated.
    Random random(7);
    int read = 0;
    for (int attempt = 0; attempt < 3000; ++attempt) {
        std::string text = written;
        for (int change = random.Int(1, 4); change > 0; --change) {
            const auto at = static_cast<size_t>(random.Int(0, static_cast<int>(text.size())));
            const char letter = kLetters[random.Int(0, static_cast<int>(kLetters.size()))];
            const int how = random.Int(0, 3);
            // Inserting also works at the very end of the text; replacing and erasing need a
            // letter at that place.
            if (how == 0 && at < text.size()) text[at] = letter;
            if (how == 1) text.insert(text.begin() + static_cast<ptrdiff_t>(at), letter);
            if (how == 2 && at < text.size()) text.erase(at, 1);
        }
        std::optional<Node> own;
        std::string ownError;
        try {
            own = Node::ReadOwnYaml(std::string(Node::kOwnYaml) + text, "x");
            // Declining is a right answer for any text, so there is nothing to compare.
            if (!own) continue;
        } catch (const ContentError& error) {
            // The error is kept, not judged yet: it is right only if Parse fails with the same
            // words.
            ownError = error.what();
        }
        ++read;
        try {
            // The newline stands in for the mark's line, so that line numbers in both messages
            // agree.
            const Node parsed = Node::Parse("\n" + text, "x");
            ASSERT_TRUE(own.has_value()) << ownError << "\n" << text;
            ExpectSameNode(*own, parsed);
        } catch (const ContentError& error) {
            // Had ReadOwnYaml accepted what Parse rejects, ownError would be empty and differ
            // here.
            ASSERT_EQ(ownError, error.what()) << text;
        }
        // Differences between the nodes end the test at the first bad text, which is then printed.
        if (testing::Test::HasFailure()) FAIL() << text;
    }
    // If nearly all texts were declined, the loop would pass without comparing anything; more than
    // a tenth must be answered.
    EXPECT_GT(read, 300);
}

}
}
