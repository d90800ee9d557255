/*
 * Flies its object along a smooth path through named views. Fly builds `path` from the current
 * pose and the views it finds, and OnLateFrame follows it by elapsed time, then clears it, which
 * ends IsFlying. A new Fly replaces a flight under way and starts from wherever the camera is.
 */
#include "game/menu/menu_camera.h"

#include "engine/animation/curve.h"
#include "engine/core/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/type.h"

namespace game::inline menu {
namespace {

/// A curve through the stops, so that the camera turns a corner instead of stopping at it.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * from + (to - before) * t + (2.0f * before - 5.0f * from + 4.0f * to - after) * t2 +
                   (3.0f * from - before - 3.0f * to + after) * t3);
}

}

void MenuCamera::View::Describe(Type<View>& type) {
    type.Field("name", &View::name).Field("position", &View::position).Field("target", &View::target);
}

void MenuCamera::Describe(Type<MenuCamera>& type) {
    type.Field("views", &MenuCamera::views)
        .Field("flightSeconds", &MenuCamera::flightSeconds)
        .Method("FlyTo", &MenuCamera::FlyTo);
}

void MenuCamera::Fly(std::initializer_list<std::string_view> names, float flight) {
    path = {{Owner().Position(), Owner().Rotation()}};
    for (const std::string_view name : names) {
        const View* view = Find(name);
        // An unknown name is left out and the flight goes on through the others; `destination`
        // keeps the last name that was found.
        if (!view) {
            LogError("The menu's camera has no view named \"{}\".", name);
            continue;
        }
        path.push_back({view->position, LookRotation(view->target - view->position)});
        destination = view->name;
    }
    // The lower bound keeps OnLateFrame from dividing by zero.
    seconds = std::max(flight, 0.01f);
    elapsed = 0;
}

void MenuCamera::OnLateFrame() {
    if (path.empty()) return;
    elapsed += Use<Clock>().delta;
    const float progress = Ease(Easing::InOut, std::min(elapsed / seconds, 1.0f));
    const int legs = static_cast<int>(path.size()) - 1;
    // Three stops make two legs, so a progress of 0.75 gives 1.5: halfway along the second leg.
    const float along = progress * static_cast<float>(legs);
    // At full progress this stays on the last leg with `t` at 1, which lands on the final stop.
    const int leg = std::min(static_cast<int>(along), legs - 1);
    const float t = legs > 0 ? along - static_cast<float>(leg) : 1;

    if (legs > 0) {
        // Beyond either end the first or last stop is repeated, since the curve needs four points.
        const auto at = [&](int stop) { return path[std::clamp(stop, 0, legs)].position; };
        Owner().SetPosition(CatmullRom(at(leg - 1), at(leg), at(leg + 1), at(leg + 2), t));
        Owner().SetRotation(glm::slerp(path[leg].rotation, path[leg + 1].rotation, t));
    }
    if (elapsed >= seconds) path.clear();
}

const MenuCamera::View* MenuCamera::Find(std::string_view name) const {
    const auto found = std::ranges::find(views, name, &View::name);
    return found == views.end() ? nullptr : &*found;
}

}
