/*
 * Routes the three song events to the virtual handlers; the connections are kept in
 * `subscriptions`, which `OnDisable` empties to stop them.
 */
#include "game/dance/song_follower.h"

namespace game::inline dance {

void SongFollower::OnEnable() {
    SongEvents& events = Use<SongEvents>();
    subscriptions = {
        events.musicSet.Connect([this](const SongEntity& song) { Guard([&] { OnMusicSet(song); }); }),
        events.musicEnd.Connect([this] { Guard([&] { OnMusicEnd(); }); }),
        events.musicStop.Connect([this] { Guard([&] { OnMusicStop(); }); }),
    };
}

}
