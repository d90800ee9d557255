/*
 * Takes a picture of each listed level by running the game without a display, and pastes the
 * pictures into one sheet. TakePostcards starts a new driver for each picture that is out of date,
 * and writes the result under the scene's name. MakeContactSheet finds the cards by those same
 * names, so it has to run after the pictures are written. Both work on plain PNG files and share
 * nothing else.
 */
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

// Both sides divide evenly by kSheetShrink, into 320 by 176, so shrinking drops no pixels at the
// edges.
constexpr Int2 kSize{960, 528};
constexpr float kCornerRadius = 28;
constexpr float kSettleSeconds = 0.2f;
/// A contact sheet holds each card at a third of its size, six to a row.
constexpr int kSheetShrink = 3;
constexpr int kSheetColumns = 6;
constexpr int kSheetGap = 16;
constexpr Color kSheetPaper{0.93f, 0.89f, 0.82f, 1};

fs::path RecipeFile() {
    return ShareFolder() / "assets/recipes/postcards.yaml";
}

fs::file_time_type NewestIn(const fs::path& folder) {
    // An empty folder gives the earliest time there is, which loses every comparison with a real
    // one.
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
            // This measures how far a pixel's centre lies beyond the corner circle's centre, and
            // is zero along an axis where it does not. At 960 by 528, pixel (0, 0) gets (27.5,
            // 27.5), a length of about 38.9, and turns transparent. Pixel (0, 264) gets (27.5, 0)
            // and stays opaque. The extra half pixel softens the edge.
            const Vec2 intoCorner = glm::max(glm::abs(Vec2(x, y) + 0.5f - half) - half + kCornerRadius, 0.0f);
            picture.At(x, y).a = static_cast<uint8_t>(255 * Clamp01(kCornerRadius + 0.5f - glm::length(intoCorner)));
        }
    }
}

/// The place alone: one picture serves the cat and the dog.
Bitmap Photograph(const Node& view) {
    view.AllowOnly({"position", "rotation", "fieldOfView"});
    Driver driver({.size = kSize});
    // Set before the scene loads, so that the level finds it in place from its first frame.
    Use<Store>().SetInt(keys::kSinglePlayer, 1);
    driver.Load(view.Key());
    driver.Play(kSettleSeconds);

    // The level has settled by now. Its own cameras go off so that the one added below is the one
    // in use, and the player goes with its whole hierarchy, from the root down.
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

/// Lays `card`, shrunk by `kSheetShrink` with a box filter, over `sheet` with its top left corner at `corner`.
void PasteShrunk(const Bitmap& card, Bitmap& sheet, Int2 corner) {
    constexpr int kArea = kSheetShrink * kSheetShrink;
    for (int y = 0; y < card.height / kSheetShrink; ++y) {
        for (int x = 0; x < card.width / kSheetShrink; ++x) {
            Vec4 sum{0};
            for (int dy = 0; dy < kSheetShrink; ++dy) {
                for (int dx = 0; dx < kSheetShrink; ++dx) {
                    sum += Vec4(card.At(x * kSheetShrink + dx, y * kSheetShrink + dy));
                }
            }
            const Vec4 over = sum / static_cast<float>(kArea);
            Bitmap::Pixel& under = sheet.At(corner.x + x, corner.y + y);
            const float alpha = over.a / 255.0f;
            // Colour is mixed by the card's average alpha, while the sheet's own alpha is drawn
            // towards 255 and so stays opaque. The added half makes the cut to whole numbers round
            // to the nearest: 200 over 100 at alpha 51 gives 120.
            under = Bitmap::Pixel(glm::mix(Vec4(under), Vec4(Vec3(over), 255), alpha) + 0.5f);
        }
    }
}

}

int MakeContactSheet(const fs::path& folder, const fs::path& file) {
    std::vector<Bitmap> cards;
    for (const Node& scene : Node::Load(ShareFolder() / "assets/settings/scenes.yaml")) {
        const fs::path card = folder / (scene.Key() + ".png");
        if (fs::exists(card)) cards.push_back(Bitmap::Load(card));
    }
    // With no cards nothing is written, and a sheet from an earlier run stays as it was.
    if (cards.empty()) return 0;
    // The first card sets the cell for all of them, so the cards must share one size, as those
    // from TakePostcards do.
    const Int2 cell = Int2(cards.front().width, cards.front().height) / kSheetShrink;
    const int columns = std::min(kSheetColumns, static_cast<int>(cards.size()));
    // Rounds up: 14 cards in 6 columns need (14 + 5) / 6 = 3 rows. With fewer than six cards the
    // sheet is just as wide as they need.
    const int rows = (static_cast<int>(cards.size()) + columns - 1) / columns;
    Bitmap sheet(columns * (cell.x + kSheetGap) + kSheetGap, rows * (cell.y + kSheetGap) + kSheetGap, kSheetPaper);
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        // With cells of 320 by 176, card 7 goes to column 1 of row 1, at (352, 208).
        const Int2 corner{kSheetGap + (i % columns) * (cell.x + kSheetGap),
                          kSheetGap + (i / columns) * (cell.y + kSheetGap)};
        PasteShrunk(cards[i], sheet, corner);
    }
    WriteFile(file, sheet.ToPng());
    return static_cast<int>(cards.size());
}

int TakePostcards(const fs::path& folder) {
    const fs::path recipe = RecipeFile();
    // One time stands for all the sources, so a change to any scene, model or texture makes every
    // picture out of date. A picture of exactly the same age is taken again.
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
