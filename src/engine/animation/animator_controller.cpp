/*
 * Reads a controller from a recipe node and resolves names to indices, so that states, parameters
 * and slots refer to each other by number. Reading goes in order of need: parameters first, then
 * blend rates, then the names of all states, then their contents, and last the transitions from
 * any state. A blend is read by recursion into its motions, and the slot list grows as motions
 * name clips. A bad entry fails at the node that holds it.
 */
#include "engine/animation/animator_controller.h"

#include <iterator>
#include <sstream>

namespace engine::inline animation {
namespace {

using Controller = AnimatorController;
using Kind = Controller::Parameter::Kind;
using Test = Controller::Condition::Test;

constexpr float kUsualFade = 0.15f;
// The order here also sets the order of the parameters' indices: floats come first, then ints,
// bools and triggers.
constexpr std::pair<std::string_view, Kind> kKinds[] = {
    {"floats", Kind::Float}, {"ints", Kind::Int}, {"bools", Kind::Bool}, {"triggers", Kind::Trigger}};
constexpr std::pair<std::string_view, Test> kTests[] = {
    {"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};

template <class Named>
std::optional<int> IndexOf(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? std::nullopt : std::optional<int>(found - items.begin());
}

class Reader {
public:
    explicit Reader(const Node& root) : root(root) {}

    Controller Read() {
        root.AllowOnly({"model", "floats", "ints", "bools", "triggers", "smoothing", "triggerLife", "blendRates",
                        "states", "anyState"});
        result.smoothing = root.Get("smoothing", result.smoothing);
        result.triggerLife = root.Get("triggerLife", result.triggerLife);
        for (const auto& [section, kind] : kKinds) {
            for (const Node& parameter : root.Optional(section)) AddParameter(parameter, kind);
        }
        for (const Node& rate : root.Optional("blendRates").RequireMap()) {
            result.parameters[Parameter(rate.Key(), rate)].blendRate = rate.As<float>();
        }
        const Node& states = root["states"].RequireMap();
        if (states.Size() == 0) states.Fail("a controller needs a state");
        // All names go in before any state is read, so a transition may lead to a state further
        // down. It also means that the list no longer grows while ReadState holds a reference into
        // it.
        for (const Node& state : states) result.states.emplace_back().name = state.Key();
        for (size_t i = 0; i < states.Size(); ++i) ReadState(states.At(i), result.states[i]);
        result.fromAnyState = ReadTransitions(root.Optional("anyState"));
        return std::move(result);
    }

private:
    /// A name in a list, or a name and its first value in a map.
    void AddParameter(const Node& node, Kind kind) {
        // List entries have no key. 'jump' in a list starts at 0, and 'speed: 1.5' in a map starts
        // at 1.5; a bool is stored as 1 or 0.
        const bool hasValue = !node.Key().empty();
        const std::string& name = hasValue ? node.Key() : node.Text();
        // The search covers the kinds read so far, so an int may not share a name with a float.
        if (result.FindParameter(name)) node.Fail("there are two parameters named '{}'", name);
        const float initial = !hasValue ? 0 : kind == Kind::Bool ? node.As<bool>() : node.As<float>();
        result.parameters.push_back({name, kind, initial});
    }

    int Parameter(const std::string& name, const Node& at) const {
        const std::optional<int> parameter = result.FindParameter(name);
        if (!parameter) at.Fail("there is no parameter named '{}'", name);
        return *parameter;
    }

    void ReadState(const Node& node, Controller::State& state) {
        node.AllowOnly(
            {"clip", "slot", "blend", "motions", "speed", "loop", "tag", "transitions", "events", "behaviours"});
        state.tag = node.Get<std::string>("tag", "");
        state.motion = ReadMotion(node);
        if (node.Has("loop")) state.loops = node["loop"].As<bool>();
        state.transitions = ReadTransitions(node.Optional("transitions"));
        state.events = node.Optional("events").As<std::vector<AnimationEvent>>();
        state.behaviours = node.Optional("behaviours").RequireMap();
    }

    Controller::Motion ReadMotion(const Node& node) {
        Controller::Motion motion;
        motion.at = node.Get("at", motion.at);
        motion.speed = node.Get("speed", motion.speed);
        motion.sync = node.Get("sync", motion.sync);
        if (motion.speed <= 0) node["speed"].Fail("a speed must be above 0");
        if (node.Has("clip")) motion.slot = Slot(node);
        // A motion with neither a clip nor a blend passes, and has no slot and no children.
        if (!node.Has("blend")) return motion;

        if (motion.slot) node.Fail("a motion is a clip or a blend, not both");
        motion.parameter = Parameter(node["blend"].Text(), node["blend"]);
        for (const Node& child : node["motions"].RequireList()) {
            child.AllowOnly({"at", "clip", "slot", "blend", "motions", "speed", "sync"});
            // From the second motion on, the place must be strictly above the one before: 0, 2, 5
            // passes, while 0, 2, 2 fails.
            if (!motion.children.empty() && child["at"].As<float>() <= motion.children.back().at) {
                child.Fail("the motions of a blend must come in rising order");
            }
            motion.children.push_back(ReadMotion(child));
        }
        return motion;
    }

    int Slot(const Node& motion) {
        const std::string& name = motion["clip"].Text();
        // A name with a slash is used as it stands. Without one it is sought in the model, if the
        // controller has one, so 'run' with the model 'hero.glb' becomes 'hero.glb#run'.
        const bool inModel = root.Has("model") && name.find('/') == std::string::npos;
        const Asset<Clip> clip(inModel ? root["model"].Text() + "#" + name : name);
        if (!clip) motion["clip"].Fail("there is no clip '{}'", name);
        const std::string slotName = motion.Get("slot", clip->name);
        // The same clip under the same name shares one slot, so an override of that slot reaches
        // all the motions that use it. Two different clips under one name would make the override
        // ambiguous, and fail here.
        if (const std::optional<int> slot = result.FindSlot(slotName)) {
            if (result.slots[*slot].clip != clip) motion.Fail("two clips go by '{}'; give one a slot", slotName);
            return *slot;
        }
        result.slots.push_back({slotName, clip});
        return static_cast<int>(result.slots.size()) - 1;
    }

    std::vector<Controller::Transition> ReadTransitions(const Node& list) const {
        std::vector<Controller::Transition> transitions;
        for (const Node& node : list.RequireList()) {
            node.AllowOnly({"to", "when", "exit", "fade", "offset"});
            // With an exit alone the condition list stays empty; with neither key, nothing would
            // say when to leave the state.
            if (!node.Has("when") && !node.Has("exit")) node.Fail("a transition needs 'when' or 'exit'");
            const std::optional<int> to = result.FindState(node["to"].Text());
            if (!to) node["to"].Fail("there is no state named '{}'", node["to"].Text());
            std::vector<Controller::Condition> conditions;
            for (const Node& when : node.Optional("when").RequireList()) conditions.push_back(ReadCondition(when));
            transitions.push_back(
                {*to, conditions, node.Get("exit", 0.0f), node.Get("fade", kUsualFade), node.Get("offset", 0.0f)});
        }
        return transitions;
    }

    /// "NAME", "not NAME" or "NAME < NUMBER".
    Controller::Condition ReadCondition(const Node& node) const {
        // Words split at white space alone, so 'speed > 2' is a comparison, but 'speed>2' is one
        // word and is looked up as a parameter of that name.
        std::istringstream stream(node.Text());
        const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
        // A bare name asks for a value other than 0, which for a bool means true.
        if (words.size() == 1) return {Parameter(words[0], node), Test::NotEqual, 0};
        if (words.size() == 2 && words[0] == "not") return {Parameter(words[1], node), Test::Equal, 0};
        for (const auto& [sign, test] : kTests) {
            if (words.size() != 3 || words[1] != sign) continue;
            // The word becomes a node of its own so that it is parsed like any other number, and
            // it takes over the position so that an error points to the condition.
            Node number(words[2]);
            number.SetWhere(node.Where());
            return {Parameter(words[0], node), test, number.As<float>()};
        }
        node.Fail("'{}' is not a condition", node.Text());
    }

    const Node& root;
    Controller result;
};

}

AnimatorController AnimatorController::Read(const Node& node) {
    return Reader(node).Read();
}

// 'Base Layer.Run' and 'Run' find the same state, because FindState strips this prefix before it
// searches.
std::string_view AnimatorController::WithoutLayer(std::string_view stateName) {
    constexpr std::string_view kLayer = "Base Layer.";
    return stateName.starts_with(kLayer) ? stateName.substr(kLayer.size()) : stateName;
}

std::optional<int> AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

std::optional<int> AnimatorController::FindState(std::string_view name) const {
    return IndexOf(states, WithoutLayer(name));
}

std::optional<int> AnimatorController::FindSlot(std::string_view name) const {
    return IndexOf(slots, name);
}

}
