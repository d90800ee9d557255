#pragma once

#include <map>
#include <variant>

#include "bake/pipeline/job.h"

namespace bake::inline props {

/// The parameters that one place in a recipe can see, and the reading of values that may use them.
class Scope {
public:
    explicit Scope(Sources& sources, uint32_t seed = 0) : sources(sources), seed(seed) {}

    /// The scope of copy `index` of `count` of a part, which sees them as `i` and `n` if there are several.
    Scope Inner(int index, int count) const;
    /// The scope of a recipe that is used from here: it sees none of these parameters.
    Scope Fresh() const;
    /// Names each entry of `map`. It is worked out in `owner` whenever it is used, so both must outlive this scope.
    void Bind(const Node& map, const Scope& owner);
    /// Like `Bind`, for names that are already there.
    void Override(const Node& map, const Scope& owner);

    /// Expressions separated by spaces.
    std::vector<float> Numbers(const Node& node, size_t least, size_t most) const;
    float Number(const Node& node) const { return Numbers(node, 1, 1)[0]; }
    float Number(const Node& map, std::string_view key, float fallback) const;
    /// A whole number from `least` up.
    int Count(const Node& map, std::string_view key, int fallback, int least = 1) const;
    Vec2 Pair(const Node& node) const;
    /// Three numbers, or one for all.
    Vec3 Vector(const Node& node) const;
    /// A list of at least two points of `least` to `most` numbers each; those left out are 0.
    std::vector<Vec4> Points(const Node& node, size_t least, size_t most) const;
    /// The node itself, or what the parameter that it names holds. Copies take the items of a list in turn.
    const Node& Word(const Node& node) const;
    /// Linear RGB.
    Vec3 Color(const Node& node) const;
    /// From 0 up to 1, the same for the same key in the same copy.
    float Random(int key) const;

    Sources& sources;

private:
    struct Value {
        const Node* node;
        const Scope* owner;
    };

    const std::variant<Value, float>* Find(std::string_view name) const;
    Value Resolve(const Node& node) const;
    float Evaluate(const Node& where, std::string_view expression, int depth) const;
    Vec3 ColorOfCopy(const Node& node, int turn, int depth) const;

    uint32_t seed;
    int copy = 0;
    const Scope* outer = nullptr;
    std::map<std::string, std::variant<Value, float>, std::less<>> values;
};

/// The pieces of `text` between spaces.
std::vector<std::string_view> Words(std::string_view text);

}
