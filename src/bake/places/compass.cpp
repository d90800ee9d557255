/*
 * Turns a compass word into its entry of `kSides`, whose order the list of words must match.
 */
#include "bake/places/compass.h"

namespace bake::inline places {

Side Side::Read(const Node& name) {
    constexpr std::string_view kNames[] = {"north", "east", "south", "west"};
    const auto found = std::ranges::find(kNames, name.Text());
    if (found == std::end(kNames)) name.Fail("expected north, east, south or west");
    return kSides[found - kNames];
}

}
