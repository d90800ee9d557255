/*
 * Turns the words after "until" into a function that can be asked again after each frame, as
 * Driver::PlayUntil does. The name and the number of words are checked once, while parsing; the
 * game is looked at afresh on each call.
 */
#include "tools/routes/conditions.h"

#include "engine/scene/find.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/game_controller.h"
#include "game/quests/quest_manager.h"
#include "tools/driver/targets.h"

namespace tools::inline routes {
namespace {

struct Condition {
    std::string_view name;
    std::string_view usage;
    size_t arguments;
    bool (*holds)(const Node& words);
};

kockaskript& Cat() {
    // Nothing is checked here, so "score" and "end" need a scene with a controller and a player.
    return *GameController::Instance()->player;
}

bool IsQuestComplete(const Node& words) {
    const auto manager = GameController::Instance()->GetQuestManager();
    // A level whose quests are not set up yet counts as not complete, so waiting can go on. Once
    // there are quests, an unknown name is an error.
    if (!manager || manager->GetQuests().empty()) return false;
    const Quest* quest = manager->Find(words.At(1).Text());
    if (!quest) words.Fail("the level has no quest '{}'", words.At(1).Text());
    return quest->isCompleted;
}

// "is" compares text, so a field written as "1" does not match "1.0".
constexpr Condition kConditions[] = {
    {"quest", "TYPE", 1, IsQuestComplete},
    {"score", "N", 1, [](const Node& words) { return *Cat().FindField<int>("skore") >= words.At(1).As<int>(); }},
    {"shown", "TARGET", 1, [](const Node& words) { return IsShown(words.At(1).Text()); }},
    {"gone", "TARGET", 1, [](const Node& words) { return !FindObject(words.At(1).Text()); }},
    {"is", "@COMPONENT FIELD VALUE", 3,
     [](const Node& words) { return ReadField(words.At(1).Text(), words.At(2).Text()).Text() == words.At(3).Text(); }},
    {"end", "", 0, [](const Node&) { return Cat().konec; }},
};

}

std::function<bool()> ParseCondition(const Node& words) {
    if (words.Size() == 0) words.Fail("until what?");
    const auto condition = std::ranges::find(kConditions, words.At(0).Text(), &Condition::name);
    if (condition == std::end(kConditions)) words.Fail("there is no condition '{}'", words.At(0).Text());
    // The name itself is one of the words, so "quest TYPE" must have a size of 2.
    if (words.Size() != condition->arguments + 1) words.Fail("usage: until {} {}", condition->name, condition->usage);
    // The words are captured by value and the table is static, so the function can outlive this
    // call.
    return [condition, words] { return condition->holds(words); };
}

}
