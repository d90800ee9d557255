/*
 * Checks which boxes can be seen from a point in a row of rooms joined by openings, and through
 * which part of the picture. Both tests build a Visibility from a camera matrix, the eye, the
 * rooms and the openings, with the camera looking along Z. The first asks whether small boxes are
 * seen at all, the second for the window that a box is seen through.
 */
#include "engine/render/visibility.h"

#include <gmock/gmock.h>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// Three rooms in a row along Z. The doors are in line, and the last room has a window in its far wall.
const Bounds rooms[] = {{{-3, 0, 0}, {3, 3, 4}}, {{-3, 0, 4.2f}, {3, 3, 8}}, {{-3, 0, 8.2f}, {3, 3, 12}}};
// Each opening fills the 0.2 between two rooms, or the outer wall for the window, so that it
// touches what lies on both sides.
const Bounds portals[] = {
    {{-0.5f, 0, 4}, {0.5f, 2, 4.2f}}, {{-0.5f, 0, 8}, {0.5f, 2, 8.2f}}, {{-0.5f, 0.5f, 12}, {0.5f, 2, 12.2f}}};

TEST(Visibility, RoomsAreSeenOnlyThroughTheirOpenings) {
    // The hidden things ahead of the camera are within its view, so only walls can hide them. For
    // the one behind a wall, the line from x = 0, z = 1 to x = 2.5, z = 6 crosses z = 4 at x =
    // 1.5, past the door's edge at 0.5. The last case looks straight at its thing, but the first
    // room has no opening on that side.
    const struct {
        const char* what;
        Vec3 eye;
        Vec3 thing;
        bool seen;
    } cases[] = {
        {"in the same room", {0, 1, 1}, {1, 1, 3}, true},
        {"behind the camera", {0, 1, 2}, {0, 1, 1}, false},
        {"through a door", {0, 1, 1}, {0, 1, 6}, true},
        {"behind a wall", {0, 1, 1}, {2.5f, 1, 6}, false},
        {"through two doors", {0, 1, 1}, {0, 1, 10}, true},
        {"through doors that are not in line", {2.5f, 1, 1}, {0, 1, 10}, false},
        {"out of the window", {0, 1, 1}, {0, 1, 30}, true},
        {"outdoors behind a wall", {0, 1, 1}, {9, 1, 30}, false},
        {"from within a doorway", {0, 1, 4.1f}, {2.5f, 1, 7.5f}, true},
        {"from a camera that has slipped into a wall", {0, 1, -0.05f}, {1, 1, 3}, true},
        {"indoors from outside", {2, 1, -5}, {2, 1, 2}, false},
    };
    for (const auto& [what, eye, thing, seen] : cases) {
        const Mat4 camera = glm::perspective(1.2f, 1.5f, 0.05f, 100.0f) * glm::translate(Mat4(1), -eye);
        // Each thing is a box 0.2 across around its point.
        EXPECT_EQ(Visibility(camera, eye, rooms, portals).Sees({thing - 0.1f, thing + 0.1f}), seen) << what;
    }
}

TEST(Visibility, WhatIsSeenThroughAnOpeningIsSeenWithinItsPartOfThePicture) {
    const Vec3 eye{0.3f, 1.2f, 1};
    const Mat4 camera = glm::perspective(1.2f, 1.5f, 0.05f, 100.0f) * glm::translate(Mat4(1), -eye);
    const Visibility visibility(camera, eye, rooms, portals);
    // Gives coordinates from -1 to 1 across the picture. The division by w makes sense only for
    // points in front of the eye, as those used here are.
    const auto onScreen = [&](Vec3 point) {
        const Vec4 clip = camera * Vec4(point, 1);
        return Vec2(clip) / clip.w;
    };
    Bounds door;
    // The bits of the number choose the side on each axis: 5, binary 101, is the largest x, the
    // smallest y and the largest z. The door comes out from about -0.26 to 0.065 across the
    // picture.
    for (int corner = 0; corner < 8; ++corner) {
        const Bounds& box = portals[0];
        door.Add(Vec3(onScreen({corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                corner & 4 ? box.max.z : box.min.z}),
                      0));
    }
    const struct {
        const char* what;
        Bounds thing;
        bool whole;
    } cases[] = {
        {"in the same room", {{0.5f, 0.5f, 2.5f}, {1, 1, 3}}, true},
        {"in the doorway, and in both rooms", {{-0.2f, 0.5f, 3.9f}, {0.2f, 1, 4.3f}}, true},
        {"through a door", {{-0.2f, 0.8f, 5.8f}, {0.2f, 1.2f, 6.2f}}, false},
        {"through two doors", {{-0.2f, 0.8f, 9.8f}, {0.2f, 1.2f, 10.2f}}, false},
        {"out of the window", {{-0.5f, 0.5f, 29}, {0.5f, 1.5f, 30}}, false},
    };
    for (const auto& [what, thing, whole] : cases) {
        const Rect window = visibility.Window(thing);
        // Holds in every case: a window that left out the middle of the thing would cut away what
        // is in plain view.
        EXPECT_TRUE(window.Contains(onScreen(thing.Center()))) << what;
        if (whole) {
            // What touches the eye's own room is not narrowed by an opening, so its window is the
            // full picture, from -1 with a size of 2.
            EXPECT_EQ(window.min, Vec2(-1)) << what;
            EXPECT_EQ(window.size, Vec2(2)) << what;
        } else {
            // Within the first door, which it is seen through.
            EXPECT_GE(window.min.x, door.min.x - 1e-4f) << what;
            EXPECT_GE(window.min.y, door.min.y - 1e-4f) << what;
            EXPECT_LE(window.Max().x, door.max.x + 1e-4f) << what;
            EXPECT_LE(window.Max().y, door.max.y + 1e-4f) << what;
        }
    }
}

}
}
