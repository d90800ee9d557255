/*
 * Turns a line of text into one action on the driver or the running scene, and the outcome into a
 * line of JSON. The line is split into words, the first word picks a row of the command table, and
 * the row's method runs on a Call that holds the words and the growing answer. Methods add their
 * own keys to that answer, which starts as a success. Trouble is thrown as an exception and
 * becomes a failed answer in one place, so the methods need no error paths of their own.
 */
#include "tools/driver/commands.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "services/store/store.h"
#include "tools/driver/random_input.h"
#include "tools/driver/targets.h"
#include "tools/driver/words.h"
#include "tools/routes/route.h"

namespace tools::inline driver {
namespace {

using Json = nlohmann::ordered_json;

/// Which of `names` a word is.
size_t Choose(const Node& word, std::initializer_list<std::string_view> names) {
    // The result is the position in `names`, so callers depend on the order in which they list
    // them: with "down" and "up", the word "up" gives 1.
    const auto found = std::ranges::find(names, word.Text());
    if (found == names.end()) word.Fail("expected {}, not '{}'", fmt::join(names, " or "), word.Text());
    return found - names.begin();
}

Json ToJson(const Node& node) {
    if (node.IsNull()) return nullptr;
    if (node.IsString()) return node.Text();
    // Parsing is told not to throw, so a scalar that is valid JSON, such as 12 or true, gets that
    // type, and one that is not, such as abc, stays text.
    if (node.IsScalar()) {
        const Json parsed = Json::parse(node.Text(), nullptr, false);
        return parsed.is_discarded() ? Json(node.Text()) : parsed;
    }
    Json json = node.IsMap() ? Json::object() : Json::array();
    // A map's child goes under its key and a list's child at the end; the child is converted
    // before its place is made.
    for (const Node& child : node) (node.IsMap() ? json[child.Key()] : json.emplace_back()) = ToJson(child);
    return json;
}

Json Progress() {
    Json scenes = Json::array();
    for (const auto& scene : Use<Scenes>().Loaded()) scenes.push_back(scene->Name());
    return {
        {"frame", Time().frame}, {"time", Time().now}, {"scene", Use<Scenes>().Active().Name()}, {"scenes", scenes}};
}

// Later parts overwrite earlier ones under the same key: a text field's text replaces a label's on
// the same object, and a toggle's value a slider's.
Json Describe(const Object& object) {
    Json json{{"name", object.Name()},
              {"path", object.Path()},
              {"tag", object.Tag()},
              {"active", object.IsActive()},
              {"position", ToJson(object.Position())},
              {"rotation", ToJson(object.Rotation())},
              {"components", Json::array()}};
    for (const auto& component : object.Components()) json["components"].push_back(component->GetType().name);
    if (const auto* widget = object.Get<Widget>()) {
        // The four numbers are the least corner and then the size, not two corners.
        const Rect rect = widget->ScreenRect();
        json["rect"] = ToJson(Vec4(rect.min, rect.size));
    }
    if (const auto* label = object.Get<Label>()) json["text"] = label->ShownText();
    if (const auto* field = object.Get<TextField>()) json["text"] = field->text;
    if (const auto* slider = object.Get<Slider>()) json["value"] = ToJson(slider->value);
    if (const auto* toggle = object.Get<Toggle>()) json["value"] = toggle->value;
    return json;
}

/// One command and its words, the first of which is its name.
struct Call {
    // Word 0 is the command's name, so arguments count from 1. The methods read their required
    // words without counting them, as Answer has done so against the table.
    void Step() {
        driver.Step(words.At(1).As<int>());
        answer.update(Progress());
    }

    void Wait() {
        driver.Wait(words.At(1).As<float>());
        answer.update(Progress());
    }

    void Load() {
        driver.Load(Word(1));
        answer.update(Progress());
    }

    void PlayAtRandom() {
        // The seed is the second argument and the number to play the first, though the constructor
        // takes the seed before Play takes the number. A seed of -1 wraps to 4294967295.
        RandomInput(driver, static_cast<uint32_t>(words.At(2).As<int>())).Play(words.At(1).As<int>());
        answer.update(Progress());
    }

    void Listen() {
        driver.Listen(Word(1), words.At(2).As<int>());
        answer.update(Progress());
    }

    // The word "stop" is taken as the order to end, so no recording can be started under that bare
    // name.
    void Record() { Word(1) == "stop" ? driver.StopRecording() : driver.StartRecording(Word(1)); }

    void PressKey() {
        const auto key = ParseKey(Word(1));
        if (!key) words.Fail("there is no key '{}'", Word(1));
        driver.Push(KeyEvent{*key, Choose(words.At(2), {"down", "up"}) == 0});
    }

    void Pad() {
        const auto control = ParsePadControl(Word(1));
        if (!control) words.Fail("a gamepad has no '{}'", Word(1));
        driver.Push(PadEvent{*control, Number(2)});
    }

    void Touch() {
        // The position of the word is cast straight to the phase, so this list has to keep the
        // order of TouchPhase.
        const auto phase = static_cast<TouchPhase>(Choose(words.At(2), {"down", "move", "up"}));
        driver.Push(TouchEvent{words.At(1).As<int>(), phase, {Number(3), Number(4)}});
    }

    void TypeText() {
        std::string text = Word(1);
        // The words are joined again with one space between them, so "type hello there" sends
        // "hello there" as a single event.
        for (size_t i = 2; i < words.Size(); ++i) text += " " + Word(i);
        driver.Push(TextEvent{text});
    }

    void Tap() { driver.Tap(Word(1)); }
    void Route() { answer["frames"] = PlayRoute(driver, Word(1)); }
    void App() { driver.Push(Choose(words.At(1), {"pause", "resume"}) == 0 ? AppEvent::Pause : AppEvent::Resume); }
    void Texts() { answer["texts"] = VisibleTexts(); }
    void Get() { answer["value"] = ToJson(ReadField(Word(1), Word(2))); }
    void Place() { FirstActive(Word(1)).SetPosition({Number(2), Number(3), Number(4)}); }
    void Turn() { FirstActive(Word(1)).SetRotation(FromEuler({Number(2), Number(3), Number(4)})); }
    void Activate() {
        // This goes through all the targets found, while placing and turning take just the first
        // active one.
        for (Object* object : FindTargets(Word(1))) object->SetActive(words.At(2).As<bool>());
    }

    void Find() {
        // Arranged first, so that the rectangles that Describe reads follow from the present state
        // of the interface.
        Use<Ui>().Arrange();
        answer["objects"] = Json::array();
        for (const Object* object : FindTargets(Word(1))) answer["objects"].push_back(Describe(*object));
    }

    void Send() {
        // With the name, target and method, three words are the least; a fourth is the argument,
        // and without it an empty Value is sent.
        const Value argument = words.Size() > 3 ? words.At(3).As<Value>() : Value();
        if (!FirstActive(Word(1)).Send(Word(2), argument)) words.Fail("'{}' has no method '{}'", Word(1), Word(2));
    }

    void UseStore() {
        Store& store = Use<Store>();
        // The bare command lists what is stored, which is why the table asks for no arguments
        // here.
        if (words.Size() == 1) {
            Json& values = answer["values"] = Json::object();
            for (const auto& entry : store.All())
                std::visit([&](const auto& held) { values[entry.first] = ToJson(held); }, entry.second);
            return;
        }
        switch (Choose(words.At(2), {"int", "float", "string"})) {
            case 0: return store.SetInt(Word(1), words.At(3).As<int>());
            case 1: return store.SetFloat(Word(1), Number(3));
            default: return store.SetString(Word(1), Word(3));
        }
    }

    void Shot() {
        const DrawCost cost = driver.Shot(Word(1));
        answer.update({{"drawCalls", cost.drawCalls}, {"triangles", cost.triangles}, {"drawMs", cost.milliseconds}});
    }

    void ReadLog() {
        // Indexed by the line's level, so the names must stay in the order of that enumeration.
        constexpr const char* kLevels[] = {"info", "warning", "error"};
        answer["lines"] = Json::array();
        for (const LogLine& line : driver.log.Take()) {
            answer["lines"].push_back({{"level", kLevels[static_cast<int>(line.level)]}, {"text", line.text}});
        }
    }

    const std::string& Word(size_t index) const { return words.At(index).Text(); }
    float Number(size_t index) const { return words.At(index).As<float>(); }

    // Answer fills the driver and the words by position, so these two stay first and in this
    // order.
    Driver& driver;
    Node words;
    Json answer{{"ok", true}};
};

struct Command {
    std::string_view name;
    std::string_view usage;
    // Does not count the command's own name.
    size_t leastArguments;
    void (Call::*run)();
};

// A new command needs a row here and a method in Call. The first row with a matching name wins, so
// names must differ.
constexpr Command kCommands[] = {
    {"step", "N", 1, &Call::Step},
    {"wait", "SECONDS", 1, &Call::Wait},
    {"load", "SCENE", 1, &Call::Load},
    {"key", "NAME down|up", 2, &Call::PressKey},
    {"pad", "NAME VALUE", 2, &Call::Pad},
    {"touch", "ID down|move|up X Y", 4, &Call::Touch},
    {"type", "TEXT", 1, &Call::TypeText},
    {"tap", "TARGET", 1, &Call::Tap},
    {"find", "TARGET", 1, &Call::Find},
    {"texts", "", 0, &Call::Texts},
    {"get", "TARGET FIELD", 2, &Call::Get},
    {"call", "TARGET METHOD [ARG]", 2, &Call::Send},
    {"place", "TARGET X Y Z", 4, &Call::Place},
    {"turn", "TARGET X Y Z", 4, &Call::Turn},
    {"active", "TARGET true|false", 2, &Call::Activate},
    {"store", "[KEY int|float|string VALUE]", 0, &Call::UseStore},
    {"app", "pause|resume", 1, &Call::App},
    {"route", "FILE", 1, &Call::Route},
    {"shot", "FILE", 1, &Call::Shot},
    {"listen", "FILE N", 2, &Call::Listen},
    {"record", "FILE|stop", 1, &Call::Record},
    {"random", "N SEED", 2, &Call::PlayAtRandom},
    {"log", "", 0, &Call::ReadLog},
};

Json Answer(Driver& driver, std::string_view line) {
    try {
        // Split inside the try, so that a line that cannot be split is answered like any other
        // failure.
        Call call{driver, SplitWords(line)};
        // An empty line has no first word; its name is then empty, matches no row and fails as an
        // unknown command.
        const std::string name = call.words.Size() > 0 ? call.Word(0) : "";
        const auto command = std::ranges::find(kCommands, name, &Command::name);
        if (command == std::end(kCommands)) call.words.Fail("there is no command '{}'", name);
        // The words include the name, hence "<=": "key" needs 2 arguments, so a line of 2 words is
        // refused and one of 3 passes.
        if (call.words.Size() <= command->leastArguments) call.words.Fail("usage: {} {}", name, command->usage);
        (call.*command->run)();
        return call.answer;
    } catch (const std::exception& error) {
        // Keys already added are dropped with the call, but what the command did to the game
        // before failing is not undone.
        return {{"ok", false}, {"error", error.what()}};
    }
}

}

std::string RunCommand(Driver& driver, std::string_view line) {
    // An indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced rather than thrown
    // on, since this runs outside the try in Answer.
    return Answer(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}
