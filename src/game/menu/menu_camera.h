#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline menu {

/// Flies the menu's camera between named viewpoints of the set, easing in and out, through those on the way.
class MenuCamera : public Component {
public:
    struct View {
        static void Describe(Type<View>& type);

        std::string name;
        Vec3 position{0};
        /// What the camera looks at from there.
        Vec3 target{0, 0, 1};
    };

    static void Describe(Type<MenuCamera>& type);

    /// From where the camera is, through each of `path` in turn, over `seconds`.
    void Fly(std::initializer_list<std::string_view> path, float seconds);
    void FlyTo(const std::string& view) { Fly({view}, flightSeconds); }
    bool IsFlying() const { return !path.empty(); }
    /// The viewpoint where the last flight ends.
    const std::string& Destination() const { return destination; }

private:
    struct Stop {
        Vec3 position;
        Quat rotation;
    };

    void OnLateFrame() override;
    const View* Find(std::string_view name) const;

    std::vector<View> views;
    float flightSeconds = 5;

    std::vector<Stop> path;
    std::string destination;
    float seconds = 0, elapsed = 0;
};

}
