#include "tools/routes/steps.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "tools/driver/targets.h"
#include "tools/routes/conditions.h"

namespace tools::inline routes {
namespace {

constexpr float kLongestStep = 300;
constexpr std::string_view kAcceptButton = "AcceptButton";
// From the cat's middle.
constexpr float kPointReach = 0.12f;
constexpr float kObjectReach = 0.26f;
/// Time for what has been knocked over to come down.
constexpr float kSettleTime = 0.3f;
/// A creature that got away is gone after again at once, a few times, for a mouse soon tires of running.
constexpr int kChasesInARow = 4;

Bounds BoxAt(Vec3 point) {
    return {point, point};
}

/// The box round an object's solid colliders, or else round its triggers, or else its position.
Bounds BoxOf(Object& object) {
    Bounds solids;
    Bounds triggers;
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        const Bounds bounds = collider->WorldBounds();
        if (!bounds.IsEmpty()) (collider->trigger ? triggers : solids).Add(bounds);
    }
    return !solids.IsEmpty() ? solids : !triggers.IsEmpty() ? triggers : BoxAt(object.Position());
}

/// As a driver's target, or the start of a name and a star.
std::vector<Object*> Matches(std::string_view target) {
    if (!target.ends_with('*')) return FindObjects(target);
    target.remove_suffix(1);
    std::vector<Object*> matches;
    ForEachObject(Include::Active, [&](Object& object) {
        if (object.Name().starts_with(target)) matches.push_back(&object);
    });
    return matches;
}

Goal StandingAt(Vec3 paws) {
    return {BoxAt(paws + kUp * kCatRadius), kPointReach};
}

void GoTo(Pilot& pilot, Vec3 paws) {
    const Goal goal = StandingAt(paws);
    while (!pilot.IsOver() && !pilot.Follow(pilot.Plan({&goal, 1}))) pilot.AwaitControl();
    pilot.Approach(paws, 1);
}

}

const Step::Verb* Step::FindVerb(std::string_view name) {
    static constexpr Verb kVerbs[] = {
        {"go", "TARGET, or go X Y Z", {1, 3}, &Step::Go},
        {"climb", "TARGET", {1, 1}, &Step::Climb},
        {"push", "TARGET", {1, 1}, &Step::Push},
        {"punch", "TARGET", {1, 1}, &Step::Punch},
        {"leap", "TARGET", {1, 1}, &Step::Leap},
        {"accept", "TARGET", {1, 1}, &Step::Accept},
        {"jump", "[CHARGE]", {0, 1}, &Step::Jump},
        {"tap", "TARGET", {1, 1}, &Step::Tap},
        {"wait", "[SECONDS]", {0, 1}, &Step::Wait},
        {"drive", "TARGET, or drive X Y Z", {1, 3}, &Step::Drive},
        {"fly", "TARGET, or fly X Y Z", {1, 3}, &Step::Fly},
        {"leave", "", {0, 0}, &Step::Leave},
    };
    const auto found = std::ranges::find(kVerbs, name, &Verb::name);
    return found == std::end(kVerbs) ? nullptr : found;
}

Step::Step(const Node& line) {
    Node condition = Node::List();
    words.SetWhere(line.Where());
    condition.SetWhere(line.Where());
    bool conditional = false;
    for (const Node& word : line) {
        if (word.Text() == "until" && words.Size() > 0) {
            conditional = true;
        } else {
            (conditional ? condition : words).Add(word);
        }
    }
    verb = FindVerb(words.At(0).Text());
    if (!verb) line.Fail("there is no step '{}'", words.At(0).Text());
    if (std::ranges::count(verb->arguments, words.Size() - 1) == 0) line.Fail("usage: {} {}", verb->name, verb->usage);
    if (conditional) until = ParseCondition(condition);
}

void Step::Play(Pilot& pilot) {
    try {
        pilot.Begin(until, kLongestStep);
        pilot.terrain.Forget();
        for (bool again = true; again && !pilot.IsOver(); again = until != nullptr) {
            const int framesBefore = pilot.Frames();
            pilot.AwaitControl();
            if (!pilot.IsOver()) (this->*verb->play)(pilot);
            if (pilot.Frames() == framesBefore) pilot.Rest(kSettleTime);
        }
    } catch (const DriverError& error) {
        const Vec3 paws = pilot.Paws();
        words.Fail("{}: {}; the cat is at {:.2f} {:.2f} {:.2f}", verb->name, error.what(), paws.x, paws.y, paws.z);
    }
}

std::vector<Ref<Object>> Step::Candidates() {
    const std::vector<Object*> matches = Matches(words.At(1).Text());
    if (matches.empty()) throw DriverError(fmt::format("nothing active matches '{}'", words.At(1).Text()));
    if (chased && chases < kChasesInARow && std::ranges::find(matches, chased.Get()) != matches.end()) return {chased};
    const auto turns = [this](Object* match) { return std::ranges::count(visited, match, &Ref<Object>::Get); };
    const auto fewest = turns(std::ranges::min(matches, {}, turns));
    std::vector<Ref<Object>> candidates;
    for (Object* match : matches) {
        if (turns(match) == fewest) candidates.emplace_back(match);
    }
    return candidates;
}

std::optional<Way> Step::PlanTowards(Pilot& pilot, const std::vector<Ref<Object>>& candidates,
                                     std::span<const Goal> goals) {
    // A creature may stop where the cat cannot reach it, but not for long.
    constexpr float kLookAgain = 1;
    constexpr int kLooks = 10;
    try {
        auto way = pilot.Plan(goals);
        unreachable = 0;
        return way;
    } catch (const DriverError&) {
        if (++unreachable > kLooks) throw;
        chased = nullptr;
        // Those get their turn later, and the others theirs first.
        std::ranges::copy(candidates, std::back_inserter(visited));
        pilot.Rest(kLookAgain);
        return std::nullopt;
    }
}

std::optional<Vec3> Step::Reach(Pilot& pilot, float reach, float below) {
    // The cat stops a little short of its last spot.
    constexpr float kShortfall = 0.15f;
    const auto goalAt = [&](Object& object) {
        Bounds box = BoxOf(object);
        box.min.y -= below;
        return Goal{box, reach};
    };
    for (; !pilot.IsOver(); pilot.AwaitControl()) {
        const std::vector<Ref<Object>> candidates = Candidates();
        std::vector<Goal> goals;
        for (Object* candidate : candidates) goals.push_back(goalAt(*candidate));
        const auto way = PlanTowards(pilot, candidates, goals);
        if (!way) continue;
        const Ref<Object> chosen = candidates[way->goal];
        if (!pilot.Follow(*way) || !chosen) continue;
        pilot.Approach(way->links.back().to->Paws(), kSettleTime);
        if (!chosen) continue;
        if (goalAt(*chosen).DistanceFrom(pilot.Paws()) <= reach + kShortfall) {
            visited.push_back(chosen);
            if (chosen->Get<NavMeshAgent>()) {
                chases = chosen == chased ? chases + 1 : 1;
                chased = chosen;
            }
            return BoxOf(*chosen).Center();
        }
        // A way that ends where the cat already is has nothing more to give: the others have their turn first.
        if (way->links.size() == 1) visited.push_back(chosen);
        pilot.Rest(kSettleTime);
    }
    return std::nullopt;
}

void Step::Go(Pilot& pilot) {
    if (words.Size() == 2) {
        Reach(pilot, kObjectReach);
    } else {
        GoTo(pilot, {words.At(1).As<float>(), words.At(2).As<float>(), words.At(3).As<float>()});
    }
}

void Step::Climb(Pilot& pilot) {
    // The tops over each match, such as the canopies of beach umbrellas, some of which may be folded just now.
    const std::vector<Ref<Object>> candidates = Candidates();
    std::vector<Goal> tops;
    std::vector<size_t> over;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Vec3 foot = candidates[i]->Position();
        for (const Spot& spot : pilot.terrain.ColumnAt(foot)) {
            if (spot.Paws().y <= foot.y + kCatRadius) continue;
            tops.push_back(StandingAt(spot.Paws()));
            over.push_back(i);
        }
    }
    const auto way = PlanTowards(pilot, candidates, tops);
    if (!way) return;
    visited.push_back(candidates[over[way->goal]]);
    GoTo(pilot, tops[way->goal].box.min - kUp * kCatRadius);
}

void Step::Push(Pilot& pilot) {
    constexpr float kShoveTime = 1.5f;
    constexpr float kThrough = 0.2f;
    const auto middle = Reach(pilot, kObjectReach);
    if (middle) pilot.Approach(*middle + Normalized(Flat(*middle - pilot.Paws())) * kThrough, kShoveTime);
}

void Step::Punch(Pilot& pilot) {
    // A creature is caught only with a paw on it, so the cat closes in on one that has stopped running.
    constexpr float kCloseIn = 0.12f;
    constexpr float kClosingTime = 1;
    const auto middle = Reach(pilot, kObjectReach);
    if (!middle) return;
    if (visited.back() == chased) {
        pilot.Approach(*middle - Normalized(Flat(*middle - pilot.Paws())) * kCloseIn, kClosingTime);
    }
    pilot.Punch(*middle);
}

void Step::Leap(Pilot& pilot) {
    // Far enough not to brush against what hangs below it, from anywhere under it that a leap goes up to.
    constexpr float kTakeOffReach = 0.55f;
    constexpr float kHighestLeap = 1.8f;
    // Then it steps in under what hangs above it, for a leap from further off meets the wall below that.
    constexpr float kSpringingDistance = 0.3f;
    constexpr float kSteppingTime = 1;
    const auto middle = Reach(pilot, kTakeOffReach, kHighestLeap);
    if (!middle) return;
    const Vec3 out = Flat(pilot.Paws() - *middle);
    if (middle->y > pilot.Paws().y + kCatRadius && glm::length(out) > kSpringingDistance) {
        const Vec3 under{middle->x, pilot.Paws().y, middle->z};
        pilot.Approach(under + Normalized(out) * kSpringingDistance, kSteppingTime);
    }
    pilot.LeapAt(*middle);
}

void Step::Accept(Pilot& pilot) {
    constexpr float kOfferTime = 0.5f;
    const auto middle = Reach(pilot, kObjectReach);
    if (!middle) return;
    pilot.Rest(kOfferTime);
    if (!IsShown(kAcceptButton)) {
        pilot.Approach(*middle, 2 * kOfferTime);
        pilot.Rest(kOfferTime);
    }
    if (pilot.IsOver() || (until && !IsShown(kAcceptButton))) return;
    pilot.Tap(kAcceptButton);
    pilot.AwaitControl();
}

void Step::Jump(Pilot& pilot) {
    pilot.Jump(words.Size() > 1 ? words.At(1).As<float>() : 0);
}

void Step::Tap(Pilot& pilot) {
    pilot.Tap(words.At(1).Text());
}

void Step::Drive(Pilot& pilot) {
    if (words.Size() == 4) {
        pilot.Drive({words.At(1).As<float>(), words.At(2).As<float>(), words.At(3).As<float>()});
        return;
    }
    const std::vector<Ref<Object>> candidates = Candidates();
    const auto nearest = std::ranges::min(candidates, {}, [&](const Ref<Object>& candidate) {
        return glm::distance(candidate->Position(), pilot.Paws());
    });
    visited.push_back(nearest);
    pilot.Drive(BoxOf(*nearest).Center());
}

void Step::Fly(Pilot& pilot) {
    const Vec3 point = words.Size() == 4
                           ? Vec3(words.At(1).As<float>(), words.At(2).As<float>(), words.At(3).As<float>())
                           : BoxOf(*Candidates().front()).Center();
    if (!pilot.Fly(point)) throw DriverError("it flew on and never got there");
}

void Step::Leave(Pilot& pilot) {
    pilot.GetOut();
}

void Step::Wait(Pilot& pilot) {
    pilot.Rest(words.Size() > 1 ? words.At(1).As<float>() : kSettleTime);
}

}
