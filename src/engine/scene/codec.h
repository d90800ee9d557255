/*
 * Chooses at compile time how each type of field is read from a node, written to one and copied.
 * `Codec` is specialised by kind, and those for lists, optionals and maps call the codec of what
 * they hold, so nested types work without code of their own. The `ReadContext` and the `CopyMap`
 * are passed down all the way, because a reference or an asset may lie at any depth. `AnyCodecOf`
 * wraps the result for callers that have only a `void*`.
 */
#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace engine::inline scene {

template <class T>
concept Described = requires(Type<T>& type) {
    T::Describe(type);
};

template <class T>
concept Decodable = requires(const Node& node, T& value) {
    Decode(node, value);
};

/// An enumeration from 0 up whose values have names: `constexpr auto EnumNames(Axis) { return std::array{"x", "y"}; }`.
template <class T>
concept NamedEnum = requires(T value) {
    EnumNames(value);
};

template <class T>
const TypeInfo& DescriptionOf();

/// The way to copy a value that holds no references.
template <class T>
struct PlainCopy {
    static void Copy(const T& from, T& to, const CopyMap&) { to = from; }
};

/// How a field's type is read, shown and copied. A type of our own can be a field if it has a `Describe`, a `Decode`
/// (with a `ToNode`, to be shown) or `EnumNames`; with both of the first two, `Decode` reads its short form.
template <class T>
struct Codec : PlainCopy<T> {
    static void Read(const Node& node, T& value, const ReadContext&) { Decode(node, value); }

    static Node Write(const T& value) {
        // The first way that fits is used: a constructor of `Node`, then `ToNode`. A type with
        // neither is shown as an empty node, though it can still be read.
        if constexpr (std::is_constructible_v<Node, T>) {
            return Node(value);
        } else if constexpr (requires { ToNode(value); }) {
            return ToNode(value);
        } else {
            return {};
        }
    }
};

// Takes precedence over the general codec for types with a `Describe`. A type must not have
// `EnumNames` as well, or the choice between the two specialisations would be ambiguous.
template <Described T>
struct Codec<T> {
    static void Read(const Node& node, T& value, const ReadContext& context) {
        if constexpr (Decodable<T>) {
            if (!node.IsMap()) return Decode(node, value);
        }
        // Only the entries that the map has are read, so the other fields keep the values that
        // they had before.
        for (const Node& entry : node.RequireMap()) DescriptionOf<T>().ReadField(entry, &value, context);
    }
    static Node Write(const T& value) { return DescriptionOf<T>().Write(&value); }
    static void Copy(const T& from, T& to, const CopyMap& copies) { DescriptionOf<T>().Copy(&from, &to, copies); }
};

template <NamedEnum T>
struct Codec<T> : PlainCopy<T> {
    static void Read(const Node& node, T& value, const ReadContext&) {
        const auto& names = EnumNames(value);
        const auto found = std::find(std::begin(names), std::end(names), node.Text());
        if (found == std::end(names)) node.Fail("unknown name '{}'", node.Text());
        // The place in the list is the value: with the names "x" and "y", "y" gives 1. The names
        // must therefore stand in the order of the enumeration, without gaps.
        value = static_cast<T>(found - std::begin(names));
    }
    static Node Write(T value) {
        const auto& names = EnumNames(value);
        const auto index = static_cast<size_t>(value);
        // A value beyond the names is shown as its number. A negative one becomes a huge index
        // here and so goes the same way.
        return index < std::size(names) ? Node(std::string(names[index])) : Node(static_cast<int>(value));
    }
};

template <class T>
struct Codec<Asset<T>> : PlainCopy<Asset<T>> {
    static void Read(const Node& node, Asset<T>& value, const ReadContext& context) {
        // This finds the slot but does not load it. The node's place goes along so that a later
        // failure to load can name it.
        const auto slot = AssetSlot::Find(typeid(T), node.As<std::string>(), node.Where());
        // A reader that gives a list gets each slot that was named, whether or not its file was
        // found. An empty name has no slot.
        if (slot && context.assets) context.assets->push_back(slot);
        value = Asset<T>(slot);
    }
    static Node Write(const Asset<T>& value) { return value.IsSet() ? Node(std::string(value.Name())) : Node(); }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Node& node, Ref<T>& value, const ReadContext& context) {
        // `On` serves twice: as the test of whether an object will do, and then to get from the
        // chosen object to the T on it.
        value = node.IsNull() ? nullptr : On(context.Resolve(node, [](Object& object) { return On(object); }));
    }
    static Node Write(const Ref<T>& value) {
        if constexpr (std::is_same_v<T, Object>) {
            return ToNode(value);
        } else {
            return value ? Node(dynamic_cast<const Component&>(*value).Owner().Path()) : Node();
        }
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& copies) {
        // The map is searched by the `Referable` part of the object. What is not among the copies
        // lies outside of what is being copied, so the reference goes on pointing at the original.
        const auto copy = copies.find(dynamic_cast<const Referable*>(from.Get()));
        to = copy == copies.end() ? from.Get() : dynamic_cast<T*>(copy->second);
    }

private:
    static T* On(Object& object) {
        if constexpr (std::is_same_v<T, Object>) {
            return &object;
        } else {
            return object.Get<T>();
        }
    }
};

/// For vectors, and for arrays, whose list must be as long as they are.
template <class List, class Item = typename List::value_type>
struct ListCodec {
    static void Read(const Node& node, List& list, const ReadContext& context) {
        Reset(list, node.RequireList().Size());
        // A vector has just been given the node's size and always passes. An array keeps its own,
        // so one of 3 fails on a list of 2.
        if (list.size() != node.Size()) node.Fail("expected a list of {}", list.size());
        for (size_t i = 0; i < list.size(); ++i) Codec<Item>::Read(node.At(i), list[i], context);
    }
    static Node Write(const List& list) {
        Node node = Node::List();
        for (const Item& item : list) node.Add(Codec<Item>::Write(item));
        return node;
    }
    static void Copy(const List& from, List& to, const CopyMap& copies) {
        Reset(to, from.size());
        for (size_t i = 0; i < to.size(); ++i) Codec<Item>::Copy(from[i], to[i], copies);
    }

private:
    static void Reset(List& list, [[maybe_unused]] size_t size) {
        // An array has no `clear` and is left alone. A vector is replaced rather than resized, so
        // that its items start from their defaults and nothing of the old ones shows through where
        // a map names only some fields.
        if constexpr (requires { list.clear(); }) list = List(size);
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};

template <class T, size_t N>
struct Codec<std::array<T, N>> : ListCodec<std::array<T, N>> {};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Node& node, std::optional<T>& value, const ReadContext& context) {
        // A value that is already there is read over, not replaced, so fields that the node does
        // not name survive. Only a null node empties it.
        node.IsNull() ? value.reset() : Codec<T>::Read(node, value ? *value : value.emplace(), context);
    }
    static Node Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Node(); }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyMap& copies) {
        from ? Codec<T>::Copy(*from, to.emplace(), copies) : to.reset();
    }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(const Node& node, Map& map, const ReadContext& context) {
        // Entries are merged into what the map holds: a known key is read over its old value, a
        // new one starts from the default, and keys that the node lacks stay.
        for (const Node& entry : node.RequireMap()) Codec<T>::Read(entry, map[entry.Key()], context);
    }
    static Node Write(const Map& map) {
        Node node = Node::Map();
        for (const auto& [key, value] : map) node.Set(key, Codec<T>::Write(value));
        return node;
    }
    static void Copy(const Map& from, Map& to, const CopyMap& copies) {
        // Unlike reading, copying does not merge, so keys that only the target had must go first.
        to.clear();
        for (const auto& [key, value] : from) Codec<T>::Copy(value, to[key], copies);
    }
};

/// Reads any type that can be a field from a node outside a scene, such as a configuration asset's.
template <class T>
T ReadAs(const Node& node) {
    T value{};
    // The context is an empty one, so there is no list in which assets are collected.
    Codec<T>::Read(node, value, {});
    return value;
}

// One table for each type, made at the first call and valid from then on. The pointers passed to
// its functions must really point to a T, since the casts do not check.
template <class T>
const AnyCodec& AnyCodecOf() {
    static const AnyCodec codec{typeid(T),
                                [](const Node& node, void* value, const ReadContext& context) {
                                    Codec<T>::Read(node, *static_cast<T*>(value), context);
                                },
                                [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); },
                                [](const void* from, void* to, const CopyMap& copies) {
                                    Codec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), copies);
                                },
                                []() -> const TypeInfo& (*)() {
                                    // Only the address is taken, so making the codec does not yet
                                    // ask for the description. Null marks a type without a
                                    // `Describe`.
                                    if constexpr (Described<T>) return &DescriptionOf<T>;
                                    return nullptr;
                                }()};
    return codec;
}

}
