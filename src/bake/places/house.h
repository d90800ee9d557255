#pragma once

#include "bake/places/carpenter.h"

namespace bake::inline places {

/// The bare house, with a zone for each room.
Site BuildHouse(Sources& sources, const HousePlan& house);

/// Frames an opening, in the zone of the room whose plan has it.
void BuildOpening(Sources& sources, const HousePlan& house, const Opening& opening, Site& site);

void BuildFlight(const HousePlan& house, const Flight& flight, Site& site);

/// The outer faces of the walls, which show where one wing is seen from another.
Shape OuterWalls(const HousePlan& house);

}
