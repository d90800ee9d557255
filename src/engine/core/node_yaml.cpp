/*
 * Reads YAML into nodes through yaml-cpp and writes nodes out again. `Parse` first offers the text
 * to the fast reader, and only if that declines does the parser run and send its events to a
 * `NodeBuilder`. The builder keeps a stack of the lists and maps still open; each finished value
 * goes through `Finish`, which hangs it on the innermost of them or, when none is open, makes it
 * the root. `ToYaml` goes the other way, walking the tree recursively.
 */
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <sstream>

#include "engine/core/files.h"
#include "engine/core/node.h"

namespace engine::inline core {

/// Builds a tree straight from the parser's events. Anchors, aliases and `<<` merges are expanded on the way.
class NodeBuilder : public YAML::EventHandler {
public:
    // A text without a document sends no events, so the root stays a null node that still names
    // the file.
    explicit NodeBuilder(Location file) : file(file) { root.where = file; }

    Node root;

private:
    /// A list or map whose end has not come yet.
    struct Open {
        Node node;
        YAML::anchor_t anchor;
        // The key that waits for its value; always empty in a list.
        std::optional<Node> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Finish(Make(Node::Kind::Null, mark), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is stored only once its node is finished, so an alias within that node does
        // not find it.
        if (!anchors.contains(anchor)) Make(Node::Kind::Null, mark).Fail("an alias cannot be inside its own anchor");
        Finish(anchors[anchor], YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        // The parser tags a quoted scalar "!" and a plain one "?", which is how "12" in quotes
        // stays a string.
        Node node = Make(tag == "!" ? Node::Kind::String : Node::Kind::Plain, mark);
        node.text = value;
        Finish(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Make(Node::Kind::List, mark), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Make(Node::Kind::Map, mark), anchor});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Node Make(Node::Kind kind, const YAML::Mark& mark) const {
        Node node;
        node.kind = kind;
        // The parser counts lines from 0.
        node.where = {file.file, mark.line + 1};
        return node;
    }

    void Close() {
        Open closed = std::move(open.back());
        // Popped before `Finish`, which takes the top of the stack for the parent.
        open.pop_back();
        if (const Node* merge = closed.node.Find("<<")) {
            // A copy of the merged map comes first and the map's own entries are set over it, so
            // they win: with a: 1, b: 2 merged into a map that has b: 3, the result is a: 1, b: 3.
            // It has to be a copy, as `merge` points into the children replaced below.
            Node merged = merge->RequireMap();
            for (const Node& entry : closed.node) {
                if (&entry != merge) merged.Set(entry.key, entry);
            }
            closed.node.children = std::move(merged.children);
        }
        Finish(std::move(closed.node), closed.anchor);
    }

    // A map's keys and values arrive in turn. For "a: 1", the first call stores "a" in
    // `parent.key` and the second attaches 1 under it and clears it for the next pair.
    void Finish(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
            return;
        }
        Open& parent = open.back();
        if (parent.node.IsList()) {
            parent.node.children.push_back(std::move(node));
        } else if (!parent.key) {
            // `Text` also turns away a key that is a list, a map or a null.
            if (parent.node.Has(node.Text())) node.Fail("'{}' is given twice", node.text);
            parent.key = std::move(node);
        } else {
            node.key = std::move(parent.key->text);
            // An entry is placed where its key stands, even if its value starts further down or
            // came from an alias.
            node.where = parent.key->where;
            parent.key.reset();
            parent.node.children.push_back(std::move(node));
        }
    }

    Location file;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Node> anchors;
};

namespace {

void Emit(YAML::Emitter& out, const Node& node) {
    if (node.IsNull()) {
        out << YAML::Null;
    } else if (node.IsScalar()) {
        if (node.IsString()) out << YAML::DoubleQuoted;
        out << node.Text();
    } else {
        // A list or map of scalars alone goes on one line, as does an empty one; a null child is
        // no scalar and prevents it.
        if (std::all_of(node.begin(), node.end(), std::mem_fn(&Node::IsScalar))) out << YAML::Flow;
        out << (node.IsMap() ? YAML::BeginMap : YAML::BeginSeq);
        for (const Node& child : node) {
            if (node.IsMap()) out << YAML::Key << child.Key() << YAML::Value;
            Emit(out, child);
        }
        out << (node.IsMap() ? YAML::EndMap : YAML::EndSeq);
    }
}

}

Node Node::Load(const std::filesystem::path& file) {
    return Parse(ReadFile(file), file.string());
}

Node Node::Parse(std::string_view text, std::string_view name) {
    // A `ContentError` from the fast reader, such as for a key given twice, is not caught there
    // and ends the parse.
    if (auto own = ReadOwnYaml(text, name)) return std::move(*own);
    const Location file = Location::InFile(name);
    NodeBuilder builder(file);
    std::istringstream stream{std::string(text)};
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError({file.file, error.mark.line + 1}, error.msg);
    }
    return std::move(builder.root);
}

// `kOwnYaml` is not put in front here; without it, `Parse` takes the slower way.
std::string Node::ToYaml() const {
    YAML::Emitter out;
    Emit(out, *this);
    return std::string(out.c_str()) + "\n";
}

}
