#pragma once

#include "engine/core/node.h"
#include "tools/routes/pilot.h"

namespace tools::inline routes {

/// One line of a route.
class Step {
public:
    /// Throws a `ContentError` if the words are not a step.
    explicit Step(const Node& line);
    /// Throws a `ContentError` that says where the cat is, if it cannot be done.
    void Play(Pilot& pilot);

private:
    struct Verb {
        std::string_view name;
        std::string_view usage;
        /// Each number of arguments that it may have.
        std::array<size_t, 2> arguments;
        void (Step::*play)(Pilot&);
    };

    static const Verb* FindVerb(std::string_view name);

    void Go(Pilot& pilot);
    void Climb(Pilot& pilot);
    void Push(Pilot& pilot);
    void Punch(Pilot& pilot);
    void Leap(Pilot& pilot);
    void Accept(Pilot& pilot);
    void Jump(Pilot& pilot);
    void Tap(Pilot& pilot);
    void Wait(Pilot& pilot);
    void Drive(Pilot& pilot);
    void Fly(Pilot& pilot);
    void Leave(Pilot& pilot);

    /// The target's active matches that have had the fewest turns, or the last creature reached, if it has had only a
    /// few in a row.
    std::vector<Ref<Object>> Candidates();
    /// Goes to within `reach` of the nearest of those, or of the space up to `below` under it, and tells where its
    /// middle is; nothing if the step ended on the way.
    std::optional<Vec3> Reach(Pilot& pilot, float reach, float below = 0);
    /// A way to one of the goals. With none, it gives the other matches their turn, or waits a moment for these to
    /// move, and gives none; it throws when it has found no way for some seconds.
    std::optional<Way> PlanTowards(Pilot& pilot, const std::vector<Ref<Object>>& candidates,
                                   std::span<const Goal> goals);

    const Verb* verb = nullptr;
    /// The verb and its arguments.
    Node words = Node::List();
    std::function<bool()> until;
    /// Plans in a row that found no way.
    int unreachable = 0;
    /// An entry for each turn that an object has had.
    std::vector<Ref<Object>> visited;
    /// The last creature reached, and how many times in a row.
    Ref<Object> chased;
    int chases = 0;
};

}
