#pragma once

#include "engine/scene/find.h"
#include "game/prelude.h"

namespace game::inline quests {

/// The keys that the cat holds. A level with a quest that opens something has one.
class Inventory : public Component {
public:
    static Ref<Inventory> Instance() { return FindComponent<Inventory>(); }

    bool HasItem(std::string_view key) const { return key == kOnlyKey; }

private:
    static constexpr std::string_view kOnlyKey = "hmxHcnc";
};

/// Marks a thing that can be collected.
class Collectible : public Component {};

}
