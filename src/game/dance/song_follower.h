#pragma once

#include "engine/core/signal.h"
#include "engine/scene/system.h"
#include "game/dance/song_entity.h"

namespace game::inline dance {

/// What `MusicController` tells the rest of the club.
struct SongEvents : System {
    Signal<const SongEntity&> musicSet;
    Signal<> musicEnd;
    Signal<> musicStop;
};

/// A component that hears the song's events while it is enabled.
class SongFollower : public Component {
protected:
    /// The player picked a song.
    virtual void OnMusicSet(const SongEntity&) {}
    /// Its muted copy has played to the end.
    virtual void OnMusicEnd() {}
    /// It was cut short by a game over.
    virtual void OnMusicStop() {}

    void OnEnable() override;
    void OnDisable() override { subscriptions = {}; }

private:
    std::array<Connection, 3> subscriptions;
};

}
