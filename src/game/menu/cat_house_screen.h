#pragma once

#include "game/prelude.h"

namespace game::inline menu {

/// The cat house's corner: its houses for sale, and the cat that plays, eats and has a shower there.
struct CatHouseScreen {
    static void Describe(Type<CatHouseScreen>& type);

    /// Cat houses: those for sale, of which the one last looked at stands in the corner.
    std::vector<Ref<Object>> kociciDomecky;
    /// New buttons: play, feed and wash.
    std::vector<Ref<Object>> novyTlacitka;
    /// Water: the shower's spray.
    Ref<Object> voda;
    /// Where the cat plays, eats and is washed.
    Ref<Object> playingHolder, feedingHolder, washingHolder;
    /// The house on show.
    int index3 = 0;
    /// Whether the controls of the corner, or of the shower, are up; neither is during a flight.
    bool kocicidumBool = false, washBool = false;
    /// Whether the shower is running.
    bool zaplaVoda = false;
};

}
