#pragma once

#include "engine/scene/codec.h"

namespace engine::inline scene {

/// A call that is set in data, such as a button's: `{target: Menu, method: play, argument: 3}`. The target is a
/// reference, or "#Tag" or "@Component" for something outside the file, which is looked for when the call is made. With
/// no target (`click: play`), it is the nearest object at or above the owner that has the method.
struct Binding {
    /// Calls the method on the target's components, even if it is inactive. `fallback` is passed if the data gives no
    /// argument. A binding that was left empty does nothing.
    void Invoke(const Value& fallback = {}) const;
    bool IsSet() const { return !method.empty(); }

    Ref<Object> target;
    std::string query;
    std::string method;
    Value argument;
};

template <>
struct Codec<Binding> {
    static void Read(const Node& node, Binding& binding, const ReadContext& context);
    static Node Write(const Binding& binding) { return binding.method; }
    static void Copy(const Binding& from, Binding& to, const CopyMap& copies);
};

}
