/*
 * Prepares a world for the dance game: adds the song events as a system, has the club's components
 * registered, then registers the rest under the names given here.
 */
#include "game/dance/register.h"

#include "engine/scene/types.h"
#include "game/dance/answer_button.h"
#include "game/dance/final_screen_controller.h"
#include "game/dance/game_manager.h"
#include "game/dance/music_controller.h"
#include "game/dance/register_club.h"
#include "game/dance/sfx_controller.h"
#include "game/dance/song_button.h"
#include "game/dance/symbols_catching.h"
#include "game/dance/ui_fly.h"
#include "game/dance/ui_fx.h"
#include "game/dance/ui_row_controller.h"
#include "game/dance/ui_symbols_generator.h"

namespace game::inline dance {

void RegisterDance(World& world) {
    // `SongFollower::OnEnable` connects to these events, so they must exist before a follower is
    // enabled.
    world.Add<SongEvents>();
    RegisterClub(world);
    Types& types = Use<Types>();
    // The string is given apart from the class, so renaming a class in C++ leaves its registered
    // name as it was.
    types.Add<AnswerButton>("AnswerButton");
    types.Add<FinalScreenController>("FinalScreenController");
    types.Add<GameManager>("GameManager");
    types.Add<MusicController>("MusicController");
    types.Add<SfxController>("SfxController");
    types.Add<SongButton>("SongButton");
    types.Add<SymbolsCatching>("SymbolsCatching");
    types.Add<UIFly>("UIFly");
    types.Add<UIFx>("UIFx");
    types.Add<UIRowController>("UIRowController");
    types.Add<UISymbolsGenerator>("UISymbolsGenerator");
}

}
