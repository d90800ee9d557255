#pragma once

#include <fmt/format.h>

#include <gmock/gmock.h>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

namespace game {

/// The houses that are still being built, put into the build as copies of the first, so that every map that a room
/// can be on has a scene to load.
inline void AddUnbuiltHouses() {
    for (int house = 1; house <= 9; ++house) {
        const std::string scene = fmt::format("_dum{}", house);
        if (Use<Scenes>().BuildIndex(scene) < 0) Use<Scenes>().AddToBuild(scene, "scenes/dum1");
    }
}

/// That the whole of a control lies within the area that it was laid out in, and that on the screen, and not just its
/// middle, where a tap lands: one that spills out of its grid lies over whatever is next to it.
inline void ExpectWholeInPlace(std::string_view target) {
    const Object* object = FindObject(target);
    ASSERT_TRUE(object && object->Get<Widget>() && object->Parent() && object->Parent()->Get<Widget>()) << target;
    const auto inside = [](const Rect& inner, const Rect& outer) {
        return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.Max().x <= outer.Max().x &&
               inner.Max().y <= outer.Max().y;
    };
    const Rect rect = object->Get<Widget>()->ScreenRect();
    EXPECT_TRUE(inside(rect, object->Parent()->Get<Widget>()->ScreenRect())) << target << " spills out of its area";
    EXPECT_TRUE(inside(rect, {{0, 0}, Use<Ui>().ScreenSize()})) << target << " lies partly off the screen";
}

}
