/*
 * Checks by geometry that hats, glasses, collars, pendants, flags and costumes fit the cat and the
 * dog at four weights. WorldVertices brings a mesh into world space, Grid sorts the vertices by
 * place, and Measure looks up each vertex of an item there to get a Fit. The items are held to a
 * largest gap and a largest buried share, the costumes to a smaller buried share alone. Item and
 * body must be measured in the same pose, so no frame is stepped between the two measurements.
 */
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/cat/avatar/costumes.h"
#include "game/cat/avatar/equipment.h"
#include "game/cat/avatar/player_setup.h"
#include "game/cat/avatar/skin_controller.h"
#include "support/test_game.h"

namespace game {
namespace {

/// A worn item is off the body if none of it comes this near, and sunk into it if so much of it is under the fur.
constexpr float kTouching = 0.006f;
constexpr float kSunk = 0.5f;
/// Fur gives this much.
constexpr float kFur = 0.002f;
// An index into Equipment::collars, for the collar that the pendants are measured against.
constexpr int kPlainCollar = 1;
/// Meant to hover.
const std::set<std::string> kFloating = {"HatHalo"};

// The gap stays infinite if no vertex of the item has a neighbour in the holder's grid, so an item
// far away counts as floating.
struct Fit {
    float gap = kInfinity;
    /// The share of the item's vertices that are under the fur.
    float buried = 0;
};

std::vector<PosedVertex> WorldVertices(MeshRenderer& renderer) {
    std::vector<PosedVertex> vertices;
    const Mat4 matrix = renderer.Owner().Matrix();
    const auto add = [&](Vec3 position, Vec3 normal) {
        // The normal leaves out the translation, and is normalised again because scale in the
        // matrix would change its length.
        vertices.push_back({TransformPoint(matrix, position), glm::normalize(Mat3(matrix) * normal)});
    };
    const std::span posed = renderer.Pose();
    // A renderer with a pose gives its vertices as they are bent now. Without one, the mesh's own
    // vertices are used.
    if (!posed.empty()) {
        for (const std::vector<PosedVertex>& surface : posed) {
            for (const PosedVertex& vertex : surface) add(vertex.position, vertex.normal);
        }
        return vertices;
    }
    for (const Surface& surface : renderer.GetMesh()->surfaces) {
        const SurfaceData& data = surface.Data();
        for (size_t i = 0; i < data.positions.size(); ++i) add(data.positions[i], surface.NormalAt(i));
    }
    return vertices;
}

std::vector<PosedVertex> WorldVertices(Object& item) {
    std::vector<PosedVertex> vertices;
    for (MeshRenderer* renderer : item.GetAllInChildren<MeshRenderer>())
        std::ranges::copy(WorldVertices(*renderer), std::back_inserter(vertices));
    return vertices;
}

/// Vertices by the cube of space that they are in, to find the nearest quickly.
class Grid {
public:
    // More than three times kTouching, so a vertex close enough to pass is certain to be found in
    // the neighbouring cells.
    static constexpr float kCell = 0.02f;

    /// Keeps pointers into `vertices`.
    explicit Grid(const std::vector<PosedVertex>& vertices) {
        // The vector must outlive the grid and must not grow meanwhile, or the pointers would
        // dangle.
        for (const PosedVertex& vertex : vertices) cells[Key(glm::floor(vertex.position / kCell))].push_back(&vertex);
    }

    /// Nothing if none is within a cell.
    const PosedVertex* Nearest(Vec3 point) const {
        // Rounds down and not towards zero, so cells are equally large on both sides of the
        // origin: -0.01 / 0.02 is -0.5, which falls in cell -1, while 0.01 falls in cell 0.
        const glm::ivec3 centre = glm::floor(point / kCell);
        const PosedVertex* found = nullptr;
        float best = kInfinity;
        for (int x = -1; x <= 1; ++x) {
            for (int y = -1; y <= 1; ++y) {
                for (int z = -1; z <= 1; ++z) {
                    const auto cell = cells.find(Key(centre + glm::ivec3(x, y, z)));
                    if (cell == cells.end()) continue;
                    for (const PosedVertex* vertex : cell->second) {
                        const Vec3 offset = point - vertex->position;
                        // Squared distances have the same order as distances, so no root is
                        // needed.
                        if (const float distance = glm::dot(offset, offset); distance < best) {
                            std::tie(best, found) = std::tuple(distance, vertex);
                        }
                    }
                }
            }
        }
        return found;
    }

private:
    // Keys are unique while y and z stay from -2048 to 2047, about 41 units each way. For example,
    // cell (0, 1, -1) gives 4095 and (0, 0, -1) gives -1.
    static int64_t Key(glm::ivec3 cell) { return (int64_t(cell.x) * 4096 + cell.y) * 4096 + cell.z; }

    std::unordered_map<int64_t, std::vector<const PosedVertex*>> cells;
};

/// How near the item comes to what holds it, and how much of it is below the body's surface.
Fit Measure(const std::vector<PosedVertex>& item, const Grid& holder, const Grid& body) {
    Fit fit;
    for (const PosedVertex& vertex : item) {
        if (const PosedVertex* held = holder.Nearest(vertex.position)) {
            fit.gap = std::min(fit.gap, glm::distance(vertex.position, held->position));
        }
        const PosedVertex* under = body.Nearest(vertex.position);
        // The offset along the normal of the nearest body vertex is negative below the surface. At
        // -0.003 a vertex counts as buried, at -0.001 it is within what the fur gives. A vertex
        // with no body near it counts as outside.
        if (under && glm::dot(vertex.position - under->position, under->normal) < -kFur) fit.buried += 1;
    }
    // An empty item gives a share of 0 instead of a division by zero.
    fit.buried /= float(std::max<size_t>(item.size(), 1));
    return fit;
}

class WardrobeTest : public TestGame {};

TEST_F(WardrobeTest, EveryItemRestsOnTheBodyOfEveryWeight) {
    for (const char* variant : {"cat", "dog"}) {
        Restart({.variant = variant});
        for (const int weight : {1, 2, 3, 4}) {
            Object& copy = PlayerSetupSP::Instance->GetPlayerInstance(weight);
            copy.SetActive(true);
            Object& model = *copy.Find("Model");
            // Taken once for each weight and shared by all the items. It must stay in scope as
            // long as the grids that point into it.
            const std::vector<PosedVertex> skin = WorldVertices(model.Get<SkinController>()->GetSkinnedMeshRenderer());
            const Grid body(skin);
            Equipment& equipment = *model.Get<Equipment>();
            const std::initializer_list<const Equipment::Items*> families = {
                &equipment.Hats(), &equipment.Glasses(), &equipment.collars, &equipment.pendants, &equipment.flags};
            for (const Equipment::Items* family : families) {
                // Entry 0 is skipped below, so a family with one entry would test nothing.
                ASSERT_GT(family->size(), 1);
                // A pendant hangs from its collar.
                const bool hangs = family == &equipment.pendants;
                // Has to be set for each family: the loop over the collars switches this one off
                // again before the pendants have their turn.
                equipment.collars[kPlainCollar]->SetActive(hangs);
                const std::vector<PosedVertex> collar = WorldVertices(*equipment.collars[kPlainCollar]);
                // Both choices are lasting vectors of the same type, so the grid points into one
                // of them and not into a temporary copy.
                const Grid holder(hangs ? collar : skin);
                for (const Ref<Object>& item : std::span(*family).subspan(1)) {
                    item->SetActive(true);
                    const std::vector<PosedVertex> worn = WorldVertices(*item);
                    item->SetActive(false);
                    ASSERT_FALSE(worn.empty()) << item->Name();
                    const Fit fit = Measure(worn, holder, body);
                    const std::string where =
                        fmt::format("{} on the {} of weight {} ({:.1f} mm off, {:.0f}% under)", item->Name(), variant,
                                    weight, fit.gap * 1000, fit.buried * 100);
                    // Hovering items are excused from the gap only, and must still not be sunk.
                    if (!kFloating.contains(item->Name())) {
                        EXPECT_LT(fit.gap, kTouching) << where << " floats";
                    }
                    EXPECT_LT(fit.buried, kSunk) << where << " is sunk";
                }
            }
            // Leaves one body active at a time.
            copy.SetActive(false);
        }
    }
}

TEST_F(WardrobeTest, EveryCostumeCoversItsBodyAtEveryWeightAndIsLoadedOnlyWhileWorn) {
    // Inside the opening of the hood, and at the cuffs, the cloth goes under the fur.
    constexpr float kOpenings = 0.15f;
    for (const char* variant : {"cat", "dog"}) {
        Restart({.variant = variant});
        for (const int weight : {1, 2, 3, 4}) {
            Object& copy = PlayerSetupSP::Instance->GetPlayerInstance(weight);
            copy.SetActive(true);
            Object& model = *copy.Find("Model");
            Costumes& costumes = *model.Get<Costumes>();
            ASSERT_EQ(costumes.costumes.size(), 8);
            for (int id = 0; id < std::ssize(costumes.costumes); ++id) {
                costumes.Set(id);
                Object& worn = *costumes.costumes[id].For(weight);
                ASSERT_TRUE(worn.IsActive());
                auto& suit = *worn.Get<SkinnedMeshRenderer>();
                ASSERT_TRUE(suit.GetMesh());
                // With the same bones as the body, the suit follows the body's pose.
                EXPECT_EQ(suit.bones, model.Get<SkinController>()->GetSkinnedMeshRenderer().bones);

                std::vector<PosedVertex> body;
                // Gathered after Set, so the cloth is held against the body mesh that is active
                // while this costume is worn.
                for (SkinnedMeshRenderer* mesh : model.Get<SkinController>()->BodyMeshes()) {
                    if (mesh->Owner().IsActive()) body = WorldVertices(*mesh);
                }
                // Only the buried share is used. The body serves as the holder as well because
                // Measure needs one.
                const Fit fit = Measure(WorldVertices(suit), Grid(body), Grid(body));
                EXPECT_LT(fit.buried, kOpenings)
                    << worn.Name() << " on the " << variant << " of weight " << weight << " shows the body through it";
                // Taking the costume off must release its mesh, although the renderer itself
                // remains.
                costumes.Set(Costumes::kNone);
                EXPECT_FALSE(suit.GetMesh()) << "what is not worn is let go";
            }
            copy.SetActive(false);
        }
    }
}

}
}
