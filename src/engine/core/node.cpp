/*
 * Makes nodes out of C++ values and turns nodes back into them. A scalar is kept as text, so a
 * number is parsed only when a `Decode` asks for it; `As` picks the overload by type, and the
 * larger ones lean on the smaller: a colour on a vector, a vector on floats. Lookups by name go
 * through `Find`. What does not fit ends in `Fail`, which throws with the place of the node at
 * fault.
 */
#include "engine/core/node.h"

#include <charconv>

namespace engine::inline core {
namespace {

template <class Number>
Number ParseNumber(const Node& node, std::string_view expected) {
    std::string_view text = node.Text();
    // `from_chars` takes a leading minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: as an int, "1.5" stops at the dot and fails. Empty and
    // out-of-range texts come back as an error, and only NaN differs from itself.
    if (error != std::errc() || end != text.data() + text.size() || value != value) {
        node.Fail("expected {}, not '{}'", expected, node.Text());
    }
    return value;
}

template <class Vector>
Vector ParseVector(const Node& node) {
    // One number fills every component: 2 becomes (2, 2, 2).
    if (node.IsScalar()) return Vector(node.As<float>());
    if (!node.IsList() || node.Size() != size_t{Vector::length()}) node.Fail("expected {} numbers", Vector::length());
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = node.At(i).As<float>();
    return vector;
}

}

Node Node::List(std::vector<Node> items) {
    Node list;
    list.kind = Kind::List;
    list.children = std::move(items);
    return list;
}

Node Node::Map(std::initializer_list<std::pair<std::string, Node>> entries) {
    Node map;
    map.kind = Kind::Map;
    // `Set` makes a later entry replace an earlier one of the same name.
    for (const auto& [name, value] : entries) map.Set(name, value);
    return map;
}

Node::Node(bool value) : kind(Kind::Plain), text(value ? "true" : "false") {}
Node::Node(int value) : kind(Kind::Plain), text(std::to_string(value)) {}
// `{}` writes the shortest text that reads back as the same float.
Node::Node(float value) : kind(Kind::Plain), text(fmt::format("{}", value)) {}
Node::Node(std::string value) : kind(Kind::String), text(std::move(value)) {}
Node::Node(Vec2 value) : Node(List({value.x, value.y})) {}
Node::Node(Vec3 value) : Node(List({value.x, value.y, value.z})) {}
Node::Node(Vec4 value) : Node(List({value.x, value.y, value.z, value.w})) {}
Node::Node(Quat value) : Node(ToEuler(value)) {}
Node::Node(Color value) : Node(value.ToVec4()) {}

const std::string& Node::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return text;
}

const Node& Node::At(size_t index) const {
    if (index >= children.size()) Fail("expected a list of at least {}", index + 1);
    return children[index];
}

// Null for anything but a map, so `Has`, `Get` and `Optional` treat a list or scalar as having no
// entries. The pointer leads into `children` and does not outlive a change to them.
const Node* Node::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    const auto entry = std::ranges::find(children, name, &Node::key);
    return entry == children.end() ? nullptr : &*entry;
}

const Node& Node::operator[](std::string_view name) const {
    const Node* entry = Find(name);
    if (!entry) Fail("'{}' is missing", name);
    return *entry;
}

const Node& Node::Optional(std::string_view name) const {
    // Static, so that the reference returned outlives the call.
    static const Node kNull;
    const Node* entry = Find(name);
    return entry ? *entry : kNull;
}

const Node& Node::RequireMap() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return *this;
}

const Node& Node::RequireList() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return *this;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // A null node has no entries and passes.
    for (const Node& entry : RequireMap()) {
        if (std::ranges::find(keys, entry.key) == keys.end()) {
            entry.Fail("unknown key '{}'; expected one of {}", entry.key, fmt::join(keys, ", "));
        }
    }
}

Node& Node::Add(Node item) {
    kind = Kind::List;
    // An item taken from a map would still carry its key.
    item.key.clear();
    return children.emplace_back(std::move(item));
}

Node& Node::Set(std::string_view name, Node value) {
    kind = Kind::Map;
    value.key = name;
    const auto entry = std::ranges::find(children, name, &Node::key);
    // A replaced entry keeps its position in the order. The assignment belongs to the last branch
    // alone. The reference holds until `children` next grows.
    return entry == children.end() ? children.emplace_back(std::move(value)) : *entry = std::move(value);
}

void Decode(const Node& node, bool& value) {
    if (node.Text() != "true" && node.Text() != "false") node.Fail("expected true or false, not '{}'", node.Text());
    value = node.Text() == "true";
}

void Decode(const Node& node, int& value) {
    value = ParseNumber<int>(node, "a whole number");
}

void Decode(const Node& node, float& value) {
    value = ParseNumber<float>(node, "a number");
}

void Decode(const Node& node, std::string& value) {
    // `Text` would fail on a null, which here counts as an empty string.
    value = node.IsNull() ? "" : node.Text();
}

void Decode(const Node& node, Vec2& value) {
    value = ParseVector<Vec2>(node);
}

void Decode(const Node& node, Vec3& value) {
    value = ParseVector<Vec3>(node);
}

void Decode(const Node& node, Vec4& value) {
    value = ParseVector<Vec4>(node);
}

void Decode(const Node& node, Quat& value) {
    if (node.RequireList().Size() == 4) {
        const auto parts = node.As<Vec4>();
        // The list has w last, but the constructor takes it first.
        value = glm::normalize(Quat(parts.w, parts.x, parts.y, parts.z));
    } else {
        // A null gets past `RequireList` with size 0 and fails here, for want of three numbers.
        value = FromEuler(node.As<Vec3>());
    }
}

void Decode(const Node& node, Color& value) {
    if (node.IsList()) {
        // Three numbers get an alpha of 1; any other count but four fails in `As<Vec3>`.
        value = Color::FromVec4(node.Size() == 4 ? node.As<Vec4>() : Vec4(node.As<Vec3>(), 1));
    } else if (const auto color = Color::Parse(node.Text())) {
        value = *color;
    } else {
        node.Fail("expected a colour such as F7A24A, not '{}'", node.Text());
    }
}

void Decode(const Node& node, Node& value) {
    value = node;
}

}
