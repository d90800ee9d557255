/*
 * Reads values from recipes, where a name may stand for a parameter. Bind stores a parameter as a
 * node and the scope that owns it, not as a result; Find looks for a name from the inside out, and
 * Resolve and Evaluate carry on in the owner's scope. Numbers, words and colours are all read on
 * top of these. Scopes point to one another and to nodes, so an outer scope must stay alive and in
 * place while inner ones are used.
 */
#include "bake/props/scope.h"

#include "bake/props/expression.h"
#include "bake/surfaces/noise.h"

namespace bake::inline props {
namespace {

// Ends chains of parameters that lead back to themselves, such as a: b with b: a.
constexpr int kDeepest = 32;
/// Shifts the colours of each row against the last one's, for lists of any likely length.
constexpr int kTurnsToARow = 11;

}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(' '); start != text.npos;) {
        const size_t end = text.find(' ', start);
        // The words are views into `text` and live no longer than it does. For the last word `end`
        // is npos, which makes substr run to the end and the next search stop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return words;
}

Scope Scope::Inner(int index, int count) const {
    Scope inner = Fresh();
    inner.outer = this;
    // A single copy adds no `i` or `n`, so those of an outer part remain visible, and it keeps the
    // outer seed and turn.
    if (count > 1) {
        // With a list of 3 colours, row 0 starts at item 0, row 1 at 11 % 3 = 2 and row 2 at 22 %
        // 3 = 1.
        inner.copy = copy * kTurnsToARow + index;
        // The added 1 gives even copy 0 of seed 0 a new seed.
        inner.seed = seed * 31 + static_cast<uint32_t>(index) + 1;
        inner.values = {{"i", static_cast<float>(index)}, {"n", static_cast<float>(count)}};
    }
    return inner;
}

Scope Scope::Fresh() const {
    Scope fresh(sources, seed);
    fresh.copy = copy;
    return fresh;
}

void Scope::Bind(const Node& map, const Scope& owner) {
    for (const Node& entry : map.RequireMap()) values.insert_or_assign(entry.Key(), Value{&entry, &owner});
}

void Scope::Override(const Node& map, const Scope& owner) {
    for (const Node& entry : map.RequireMap()) {
        // Only this scope's own names count, not those of outer scopes.
        if (!values.contains(entry.Key())) entry.Fail("the recipe has no parameter '{}'", entry.Key());
    }
    Bind(map, owner);
}

const std::variant<Scope::Value, float>* Scope::Find(std::string_view name) const {
    const auto entry = values.find(name);
    if (entry != values.end()) return &entry->second;
    return outer ? outer->Find(name) : nullptr;
}

Scope::Value Scope::Resolve(const Node& node) const {
    Value value{&node, this};
    for (int depth = 0; value.node->IsScalar(); ++depth) {
        // The search runs in the owner's scope, so a parameter `color: color` owned by an outer
        // scope finds the outer one and is no loop. `i` and `n` hold plain numbers, which end the
        // chain here and are left to Evaluate.
        const Value* next = std::get_if<Value>(value.owner->Find(value.node->Text()));
        if (!next) break;
        if (depth == kDeepest) node.Fail("'{}' is defined by itself", node.Text());
        value = *next;
    }
    return value;
}

float Scope::Evaluate(const Node& where, std::string_view expression, int depth) const {
    const auto valueOf = [&](std::string_view name) {
        if (name == "true" || name == "false") return name == "true" ? 1.0f : 0.0f;
        const auto* found = Find(name);
        if (!found) where.Fail("unknown parameter '{}'", name);
        if (depth == kDeepest) where.Fail("'{}' is defined by itself", name);
        const Value* value = std::get_if<Value>(found);
        // Parameters are worked out afresh at each use. Random numbers in them come from the
        // owner's seed, so copies that share an outer parameter get the same value from it.
        return value ? value->owner->Evaluate(*value->node, value->node->Text(), depth + 1) : std::get<float>(*found);
    };
    try {
        return props::Evaluate(expression, {valueOf, [this](int key) { return Random(key); }});
    } catch (const std::invalid_argument& error) {
        where.Fail("{}", error.what());
    }
}

std::vector<float> Scope::Numbers(const Node& node, size_t least, size_t most) const {
    const auto [source, owner] = Resolve(node);
    std::vector<float> numbers;
    // Each word is an expression of its own, so it can't contain spaces: "w*2 .5" is two numbers.
    // Resolving first lets one parameter hold them all.
    for (std::string_view word : Words(source->Text())) numbers.push_back(owner->Evaluate(*source, word, 0));
    if (numbers.size() < least || numbers.size() > most) {
        node.Fail("expected {} numbers, not '{}'",
                  least == most ? std::to_string(most) : fmt::format("{} to {}", least, most), source->Text());
    }
    return numbers;
}

float Scope::Number(const Node& map, std::string_view key, float fallback) const {
    return map.Has(key) ? Number(map[key]) : fallback;
}

int Scope::Count(const Node& map, std::string_view key, int fallback, int least) const {
    // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3. The fallback must
    // reach `least` as well.
    const int count = static_cast<int>(std::lround(Number(map, key, static_cast<float>(fallback))));
    if (count < least) map.Fail("'{}' must be at least {}", key, least);
    return count;
}

Vec2 Scope::Pair(const Node& node) const {
    const std::vector<float> numbers = Numbers(node, 1, 2);
    // A single number is both front and back, so it serves for both.
    return {numbers.front(), numbers.back()};
}

Vec3 Scope::Vector(const Node& node) const {
    const std::vector<float> numbers = Numbers(node, 1, 3);
    if (numbers.size() == 2) node.Fail("expected one number or three");
    return numbers.size() == 1 ? Vec3(numbers[0]) : Vec3(numbers[0], numbers[1], numbers[2]);
}

std::vector<Vec4> Scope::Points(const Node& node, size_t least, size_t most) const {
    const auto [list, owner] = Resolve(node);
    std::vector<Vec4> points;
    for (const Node& item : list->RequireList()) {
        Vec4 point(0);
        // Writes up to `most` floats from x on, so `most` may not exceed 4.
        std::ranges::copy(owner->Numbers(item, least, most), &point.x);
        // A point equal to the last one kept is dropped, which avoids steps of no length; a path
        // may still end where it began.
        if (points.empty() || point != points.back()) points.push_back(point);
    }
    if (points.size() < 2) node.Fail("expected at least two different points");
    return points;
}

const Node& Scope::Word(const Node& node) const {
    const auto [found, owner] = Resolve(node);
    // Copy 4 takes item 1 of a list of 3. The item is read in the scope of the list's owner and
    // may itself be a name.
    return found->IsList() && found->Size() > 0 ? owner->Word(found->At(copy % found->Size())) : *found;
}

Vec3 Scope::Color(const Node& node) const {
    return ColorOfCopy(node, copy, 0);
}

// `turn` is handed down through every parameter, because an owner's own `copy` is not that of the
// part being coloured.
Vec3 Scope::ColorOfCopy(const Node& node, int turn, int depth) const {
    if (depth == kDeepest) node.Fail("this colour is defined by itself");
    if (node.IsList()) return ColorOfCopy(node.At(turn % std::max<size_t>(node.Size(), 1)), turn, depth + 1);

    const std::string_view text = node.Text();
    const size_t shading = text.find_first_of("*+");
    const std::string_view name = text.substr(0, shading);
    Vec3 color;
    // Parameters come first, then hex, then the palette, so a parameter hides a palette colour of
    // the same name. Its own shading is applied before the one written here.
    if (const Value* value = std::get_if<Value>(Find(name))) {
        color = value->owner->ColorOfCopy(*value->node, turn, depth + 1);
    } else if (const auto hex = engine::Color::Parse(name)) {
        color = hex->Linear();
    } else if (const Node* entry = sources.Yaml("recipes/palette.yaml").Find(name)) {
        color = entry->As<engine::Color>().Linear();
    } else {
        node.Fail("'{}' is not a colour of the palette", name);
    }
    if (shading == text.npos) return color;

    // All that follows the first sign is the amount, further signs included.
    const float amount = Evaluate(node, text.substr(shading + 1), 0);
    const Vec3 seen(engine::Color::FromLinear(color).ToVec4());
    // Shading works on the encoded colour, not the linear one. A channel of 0.5 becomes 0.4 with
    // *.8 and 0.65 with +.3, which goes that share of the way to white.
    const Vec3 shaded = glm::clamp(text[shading] == '*' ? seen * amount : glm::mix(seen, Vec3(1), amount), 0.0f, 1.0f);
    return engine::Color::FromVec4(Vec4(shaded, 1)).Linear();
}

float Scope::Random(int key) const {
    // Nothing is advanced by a draw, so the order of calls doesn't matter.
    return Chance(seed, key);
}

}
