#pragma once

namespace engine::inline scene {
class World;
}

namespace engine::inline audio {

/// The components of sound, and its kinds of file. The `Audio` system is added apart.
void RegisterAudio(World& world);

}
