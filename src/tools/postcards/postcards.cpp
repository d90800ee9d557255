#include "tools/postcards/postcards.h"

#include "engine/core/bitmap.h"
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "game/foundation/save_keys.h"
#include "tools/driver/driver.h"

namespace tools::inline postcards {
namespace {

namespace fs = std::filesystem;

constexpr Int2 kSize{960, 528};
constexpr float kCornerRadius = 28;
constexpr float kSettleSeconds = 0.2f;

fs::file_time_type NewestIn(const fs::path& folder) {
    auto newest = fs::file_time_type::min();
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        newest = std::max(newest, entry.last_write_time());
    }
    return newest;
}

void RoundCorners(Bitmap& picture) {
    const Vec2 half = Vec2(picture.width, picture.height) / 2.0f;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Vec2 intoCorner = glm::max(glm::abs(Vec2(x, y) + 0.5f - half) - half + kCornerRadius, 0.0f);
            picture.At(x, y).a = static_cast<uint8_t>(255 * Clamp01(kCornerRadius + 0.5f - glm::length(intoCorner)));
        }
    }
}

/// The place alone: one picture serves the cat and the dog.
Bitmap Photograph(const Node& view) {
    view.AllowOnly({"position", "rotation", "fieldOfView"});
    Driver driver({.size = kSize});
    Use<Store>().SetInt(keys::kSinglePlayer, 1);
    driver.Load(view.Key());
    driver.Play(kSettleSeconds);

    for (Canvas* canvas : FindComponents<Canvas>()) canvas->SetEnabled(false);
    for (Camera* camera : FindComponents<Camera>()) camera->SetEnabled(false);
    if (Object* player = FindByTag("Player")) player->Root().SetActive(false);
    Object& eye =
        CreateObject("Eye", {.position = view["position"].As<Vec3>(), .rotation = view["rotation"].As<Quat>()});
    eye.Add<Camera>().fieldOfView = view["fieldOfView"].As<float>();
    driver.Step();

    Use<Renderer>().quality.lodBias = kInfinity;
    Bitmap picture = Use<Renderer>().Capture();
    RoundCorners(picture);
    return picture;
}

}

int TakePostcards(const fs::path& folder) {
    const fs::path recipe = ShareFolder() / "assets/recipes/postcards.yaml";
    const auto changed =
        std::max({fs::last_write_time(recipe), NewestIn(ShareFolder() / "assets/scenes"),
                  NewestIn(ShareFolder() / "baked/models"), NewestIn(ShareFolder() / "baked/textures")});
    int taken = 0;
    for (const Node& view : Node::Load(recipe)) {
        const fs::path file = folder / (view.Key() + ".png");
        if (fs::exists(file) && fs::last_write_time(file) > changed) continue;
        WriteFile(file, Photograph(view).ToPng());
        ++taken;
    }
    return taken;
}

}
