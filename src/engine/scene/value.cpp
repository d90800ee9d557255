/*
 * Converts between nodes and the loosely typed arguments of messages. A scalar is tried as a bool,
 * then an int, then a float, and is left as text if none fits; references are written as the path
 * of their object.
 */
#include "engine/scene/value.h"

#include <charconv>

#include "engine/scene/object.h"

namespace engine::inline scene {
namespace {

template <class Number>
bool LooksLike(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The number must use up the whole text: in "12.5" an int stops at the point, so it becomes a
    // float. "inf" and "nan" are refused and stay text.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(number);
}

}

void Decode(const Node& node, Value& value) {
    if (node.IsNull()) {
        value = {};
    } else if (node.IsList()) {
        value = node.As<Vec3>();
    } else if (node.IsString()) {
        value = node.Text();
    } else if (node.Text() == "true" || node.Text() == "false") {
        value = node.As<bool>();
    } else if (LooksLike<int>(node.Text())) {
        value = node.As<int>();
    } else if (LooksLike<float>(node.Text())) {
        value = node.As<float>();
    } else {
        value = node.Text();
    }
}

Node ToNode(const Value& value) {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return Node();
            } else if constexpr (std::is_same_v<T, Ref<Object>>) {
                return held ? Node(held->Path()) : Node();
            } else {
                return Node(held);
            }
        },
        value);
}

}
