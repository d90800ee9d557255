#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/content_error.h"

namespace engine::inline core {

/// A piece of YAML that knows where it was written. Asking it for what it does not hold throws a `ContentError` with
/// that place. A map keeps its entries in the order written; each entry is a node with a `Key`.
class Node {
public:
    /// Starts a text that is just as `ToYaml` wrote it, which `Parse` then reads many times faster.
    static constexpr std::string_view kOwnYaml = "# as the game writes it\n";

    static Node Load(const std::filesystem::path& file);
    /// Nothing if the text is not marked as `ToYaml`'s, or holds what it would not write; `Parse` tries this first.
    static std::optional<Node> ReadOwnYaml(std::string_view text, std::string_view name);
    /// `name` stands for the file in errors.
    static Node Parse(std::string_view text, std::string_view name);
    static Node List(std::vector<Node> items = {});
    static Node Map(std::initializer_list<std::pair<std::string, Node>> entries = {});

    Node() = default;
    Node(bool value);
    Node(int value);
    Node(float value);
    Node(std::string value);
    Node(const char* value) : Node(std::string(value)) {}
    Node(Vec2 value);
    Node(Vec3 value);
    Node(Vec4 value);
    /// As Euler angles.
    Node(Quat value);
    Node(Color value);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Plain || kind == Kind::String; }
    /// Whether this scalar is a text even if it looks like a number: it was quoted, or made from a string.
    bool IsString() const { return kind == Kind::String; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& Key() const { return key; }
    /// A scalar as it was written.
    const std::string& Text() const;
    Location Where() const { return where; }

    /// The items of a list or the entries of a map; nothing for other nodes.
    std::vector<Node>::const_iterator begin() const { return children.begin(); }
    std::vector<Node>::const_iterator end() const { return children.end(); }
    size_t Size() const { return children.size(); }
    const Node& At(size_t index) const;

    const Node* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// An entry that must be there.
    const Node& operator[](std::string_view name) const;
    /// An entry, or a null node, which is as good as an empty list or map.
    const Node& Optional(std::string_view name) const;

    /// The value as any type that has a `Decode`.
    template <class T>
    T As() const {
        T value{};
        Decode(*this, value);
        return value;
    }

    template <class T>
    T Get(std::string_view name, T fallback) const {
        const Node* entry = Find(name);
        return entry ? entry->As<T>() : fallback;
    }

    /// Fails unless this is a map, or null.
    const Node& RequireMap() const;
    /// Fails unless this is a list, or null.
    const Node& RequireList() const;
    /// Fails on any other key, so that a slip of the pen is not passed over.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw ContentError(where, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Appends to a list, which a null node becomes, and returns the new item.
    Node& Add(Node item);
    /// Adds or replaces an entry of a map, which a null node becomes, and returns it.
    Node& Set(std::string_view name, Node value);
    void SetWhere(Location location) { where = location; }
    std::string ToYaml() const;

private:
    friend class NodeBuilder;
    friend class OwnYamlReader;
    enum class Kind : uint8_t { Null, Plain, String, List, Map };

    Kind kind = Kind::Null;
    Location where;
    std::string key;
    std::string text;
    std::vector<Node> children;
};

void Decode(const Node& node, bool& value);
void Decode(const Node& node, int& value);
void Decode(const Node& node, float& value);
void Decode(const Node& node, std::string& value);
/// A vector is a list of its numbers, or one number for all of them.
void Decode(const Node& node, Vec2& value);
void Decode(const Node& node, Vec3& value);
void Decode(const Node& node, Vec4& value);
/// A rotation is three Euler angles, or the x, y, z and w of a quaternion.
void Decode(const Node& node, Quat& value);
/// A colour is RRGGBB or RRGGBBAA, or a list of three or four numbers.
void Decode(const Node& node, Color& value);
void Decode(const Node& node, Node& value);

template <class T>
void Decode(const Node& node, std::vector<T>& values) {
    values.clear();
    for (const Node& item : node.RequireList()) values.push_back(item.As<T>());
}

}
