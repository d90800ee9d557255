#pragma once

#include "engine/scene/component.h"

namespace engine::inline audio {

/// Where the player's ears are. Of several, the one that was enabled last hears; with none, every sound is flat.
class AudioListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}
