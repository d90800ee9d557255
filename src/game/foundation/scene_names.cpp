/*
 * Returns the name of the scene that is active now.
 */
#include "game/foundation/scene_names.h"

#include "engine/scene/scenes.h"

namespace game::inline foundation {

const std::string& ActiveSceneName() {
    return Use<Scenes>().Active().Name();
}

}
