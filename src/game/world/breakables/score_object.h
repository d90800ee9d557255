#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline world {

/// Pays for every hard hit, and takes the tag off what it hit, so that this pays nothing more itself.
class ScoreObject : public Component {
public:
    void OnContact(const Contact& contact) override;
};

}
