/*
 * Builds a small world with a floor and a camera, frames a set of points in it, and captures
 * offscreen pictures with a caption drawn on top. OutlineOf gathers the points, Aim places camera
 * and floor from them, and Shoot sets the caption before it captures, since the overlay reads it
 * while the picture is drawn. CloseIn divides the distance that Aim stored and keeps its
 * direction, so it has to come after Aim.
 */
#include "bake/sheets/studio.h"

#include <stb_easy_font.h>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/register.h"
#include "engine/render/renderer.h"
#include "engine/scene/instantiate.h"

namespace bake::inline sheets {
namespace {

constexpr Color kBackdrop = Color::Hex(0xBCD9D6);
constexpr Color kInk = Color::Hex(0x3B2A24);
constexpr float kFieldOfView = 26;
constexpr float kMargin = 1.2f;

// The square runs from -1 to 1, so the scale that Aim gives it is half the length of its side.
Object& MakeFloor() {
    SurfaceData square{.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, .indices = {0, 1, 2, 0, 2, 3}};
    const Material plain{.color = kBackdrop, .unlit = true};
    auto& renderer = CreateObject("Floor").Add<MeshRenderer>();
    renderer.SetMesh(Asset<Mesh>::Own(std::make_shared<Mesh>(MeshData{.surfaces = {square}}, std::span(&plain, 1))));
    renderer.isStatic = true;
    return renderer.Owner();
}

void Write(Painter& painter, std::string text) {
    struct Corner {
        Vec2 position;
        float unused[2];
    };
    // Room for 16 strokes a letter, as each is a quad of four corners.
    constexpr size_t kCornersToALetter = 64;
    constexpr float kInset = 5;
    std::vector<Corner> corners(text.size() * kCornersToALetter);
    const int strokes =
        stb_easy_font_print(0, 0, text.data(), nullptr, corners.data(), corners.size() * sizeof(Corner));
    for (int stroke = 0; stroke < strokes; ++stroke) {
        // Corners 0 and 2 are opposite. The font counts y downwards and the painter upwards, so
        // the stroke's lower edge, `to.y`, becomes the origin: in a picture 240 high, a stroke
        // from 2 to 3 starts at 240 - 5 - 3 = 232.
        const Vec2 from = corners[stroke * 4].position;
        const Vec2 to = corners[stroke * 4 + 2].position;
        painter.Quad(nullptr, {{kInset + from.x, painter.Size().y - kInset - to.y}, to - from}, kInk);
    }
}

}

Studio::Studio(int pictureSize) {
    RegisterRender(world);
    Renderer& renderer = Use<Renderer>();
    renderer.SetOffscreenSize(Int2(pictureSize));
    renderer.quality.lodBias = kInfinity;
    // The slot keeps `this` and reads the caption afresh at each drawing, so a Studio must stay
    // where it is while connected.
    captioning = renderer.overlays.Connect([this](Painter& painter) { Write(painter, caption); });

    floor = &MakeFloor();
    camera = &CreateObject("Camera");
    Camera& lens = camera->Add<Camera>();
    lens.fieldOfView = kFieldOfView;
    lens.clear = Camera::Clear::Color;
    lens.background = kBackdrop;
}

void Studio::Aim(std::span<const Vec3> outline, float yaw, float pitch) {
    const Quat turn = FromEuler({pitch, 180 + yaw, 0});
    // With no points the box is a single point at the origin and the distance stays at 0.01, which
    // keeps the near plane above 0.
    Bounds seen{Vec3(0), Vec3(0)};
    float lowest = 0;
    if (!outline.empty()) {
        seen = {};
        for (const Vec3& point : outline) seen.Add(glm::inverse(turn) * point);
        lowest = std::min(std::ranges::min(outline, {}, [](const Vec3& point) { return point.y; }).y, 0.0f);
    }
    const float slope = std::tan(glm::radians(kFieldOfView / 2)) / kMargin;
    distance = 0.01f;
    for (const Vec3& point : outline) {
        const Vec3 offset = glm::inverse(turn) * point - seen.Center();
        // A point fits if its offset to the side is at most `slope` times its depth. With a slope
        // of about 0.192, a point 1 to the side and 0.5 nearer than the centre needs 1 / 0.192 +
        // 0.5, or about 5.7. The furthest need of all points wins.
        distance = std::max(distance, std::max(std::abs(offset.x), std::abs(offset.y)) / slope - offset.z);
    }
    camera->SetLocal(turn * (seen.Center() - kForward * distance), turn, Vec3(1));
    camera->Get<Camera>()->nearPlane = distance / 50;
    camera->Get<Camera>()->farPlane = distance * 20;
    // Paws may dip a little into the floor, and should be seen to; what hangs from its origin needs the floor lower.
    const float level = lowest < -0.15f * seen.Size().y ? lowest : 0;
    floor->SetLocal(kUp * level, kNoRotation, Vec3(distance * 2));
}

void Studio::CloseIn(Vec3 point, float zoom) {
    // The clipping planes stay as Aim set them, the near one at a fiftieth of the distance, so
    // `zoom` must be above 0 and below 50 for the point to be seen.
    camera->SetPosition(point - camera->Forward() * distance / zoom);
}

Bitmap Studio::Shoot(std::string text) {
    caption = std::move(text);
    return Use<Renderer>().Capture();
}

std::vector<Vec3> OutlineOf(Object& object) {
    std::vector<Vec3> points;
    for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->GetMesh()) continue;
        const std::span pose = renderer->Pose();
        const std::vector<Surface>& surfaces = renderer->GetMesh()->surfaces;
        for (size_t index = 0; index < surfaces.size(); ++index) {
            const SurfaceData& data = surfaces[index].Data();
            for (size_t i = 0; i < data.positions.size(); ++i) {
                // A pose, where there is one, runs parallel to the mesh: first by surface, then by
                // vertex.
                points.push_back(renderer->Owner().ToWorld(pose.empty() ? data.positions[i] : pose[index][i].position));
            }
        }
    }
    return points;
}

}
