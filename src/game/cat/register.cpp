/*
 * Registers the components of the cat, its camera and its HUD with the type registry, each under a
 * string name, and the punch's state behaviour with the animation service. Both are reached
 * through Use, so the world passed in is not needed.
 */
#include "game/cat/register.h"

#include "engine/animation/animation.h"
#include "engine/scene/types.h"
#include "game/cat/camera/camera_anchor.h"
#include "game/cat/camera/camera_rig.h"
#include "game/cat/camera/orvel_camera_pitch_control.h"
#include "game/cat/camera/orvel_camera_transitions.h"
#include "game/cat/camera/orvel_input_source.h"
#include "game/cat/charge_meter.h"
#include "game/cat/hud/score_meter.h"
#include "game/cat/hud/sprinkle.h"
#include "game/cat/hud/victory_stars.h"
#include "game/cat/kockaskript.h"
#include "game/cat/nose_guard.h"
#include "game/cat/punch.h"
#include "game/cat/stamina.h"
#include "game/cat/velocity.h"

namespace game::inline cat {

void RegisterCat(World&) {
    Use<Types>()
        .Add<kockaskript>("kockaskript")
        .Add<CatMovement>("CatMovement")
        .Add<Stamina>("Stamina")
        .Add<Punch>("Punch")
        .Add<Punched>("Punched")
        .Add<NoseGuard>("NoseGuard")
        .Add<Velocity>("Velocity")
        .Add<ChargeMeter>("ChargeMeter")
        .Add<ScoreMeter>("ScoreMeter")
        .Add<Sprinkle>("Sprinkle")
        .Add<VictoryStars>("VictoryStars")
        .Add<CameraAnchor>("CameraAnchor")
        .Add<CameraManager>("CameraManager")
        .Add<OrvelCamera>("OrvelCamera")
        .Add<OrvelCameraPitchControl>("OrvelCameraPitchControl")
        .Add<OrvelCameraTransitions>("OrvelCameraTransitions")
        .Add<OrvelInputSource>("OrvelInputSource");
    // Kept apart from the components because it belongs to animator states, not to objects. It
    // finds the Punch on the animator it is called with.
    Use<Animation>().AddBehaviour<PunchBehaviour>("PunchBehaviour");
}

}
