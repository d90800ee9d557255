/*
 * Checks the making of creatures from a recipe: the skin's mesh, painted coats, cut meshes and
 * builds, the faults reported in clips, and the motion of baked creatures. The early tests work on
 * a small blob that is written out here, the later ones on recipes from the share folder. The
 * motion tests pose a model through Play, which samples a clip's tracks with Sample and gives the
 * places of the nodes by name. FloorSpeed builds on it to measure how a paw moves while it is
 * down.
 */
#include <gtest/gtest.h>

#include <map>

#include "bake/creatures/assembly.h"
#include "bake/creatures/choreographer.h"
#include "bake/creatures/coat_painter.h"
#include "bake/creatures/jobs.h"
#include "bake/creatures/mesher.h"
#include "bake/pipeline/source_tree.h"
#include "engine/core/files.h"

namespace bake::inline creatures {
namespace {

// A ball for the body and a head that widens upwards, from 0.04 at height 0.1 to 0.06 at 0.2; the
// tests below take their expected sizes from these numbers.
constexpr const char* kBlob = R"(
skin: {cell: .01, triangles: 400, texture: 128}
look: {texture: none}
meshes: {whole: {}, headless: {without: [head]}}
builds: {wide: [{at: 0, reach: 9, grow: [.5, 0, 0]}]}
bones:
  body: {at: 0, shapes: [{at: 0, size: .1}]}
  head: {parent: body, at: [0, .1, 0], shapes: [{line: [[0, .1, 0, .04], [0, .2, 0, .06]], blend: .02}]}
)";

// Takes the first track's last key for the end of the whole clip, so a clip needs a track with
// keys.
float LengthOf(const ClipData& clip) {
    return clip.tracks.front().times.back();
}

Vec4 Sample(const TrackData& track, float time) {
    const size_t width = track.values.size() / track.times.size();
    // The key after the moment, held so that there is one before it: with keys at 0, 1 and 2, time
    // 2 finds none later and uses the last two. The track needs two keys at least.
    const size_t next = std::clamp<size_t>(std::ranges::upper_bound(track.times, time) - track.times.begin(), 1,
                                           track.times.size() - 1);
    const float t = InverseLerp(track.times[next - 1], track.times[next], time);
    Vec4 value{0};
    for (size_t i = 0; i < width; ++i)
        value[int(i)] = Lerp(track.values[(next - 1) * width + i], track.values[next * width + i], t);
    return value;
}

/// Where each node is, by name, at a moment of a clip.
std::map<std::string, Vec3> Play(const ModelData& model, const ClipData& clip, float time) {
    std::vector<NodeData> nodes = model.nodes;
    for (const TrackData& track : clip.tracks) {
        const Vec4 value = Sample(track, time);
        NodeData& node = nodes[track.node];
        if (track.property == TrackData::Property::Position) node.position = value;
        // Tracks keep w last, while Quat takes it first. Components blended one by one no longer
        // have length 1, hence the normalising.
        if (track.property == TrackData::Property::Rotation) node.rotation = glm::normalize(Quat(value.w, Vec3(value)));
        if (track.property == TrackData::Property::Scale) node.scale = value;
    }
    std::vector<Mat4> matrices;
    std::map<std::string, Vec3> places;
    for (const NodeData& node : nodes) {
        // Parents must come before their children in the nodes, or their matrices would not be
        // there yet.
        matrices.push_back((node.parent < 0 ? Mat4(1) : matrices[node.parent]) *
                           Compose(node.position, node.rotation, node.scale));
        places[node.name] = matrices.back()[3];
    }
    return places;
}

/// The mean speed at which the floor passes under a paw while the paw is on it, that is below `ankle`.
float FloorSpeed(const ModelData& model, const ClipData& clip, const std::string& paw, float ankle) {
    constexpr int kSteps = 100;
    const float step = LengthOf(clip) / kSteps;
    float travel = 0, down = 0;
    for (int i = 0; i < kSteps; ++i) {
        const Vec3 from = Play(model, clip, step * float(i))[paw], to = Play(model, clip, step * float(i + 1))[paw];
        // Both ends of a step must be down, so that lifting and landing do not count.
        if (std::max(from.y, to.y) > ankle) continue;
        travel += from.z - to.z;
        down += step;
    }
    // A paw that is never down gives 0 / 0, and the NaN fails the comparison in the test.
    return travel / down;
}

const ClipData& ClipOf(const ModelData& model, std::string_view name) {
    return *std::ranges::find(model.clips, name, &ClipData::name);
}

TEST(Creatures, ASolidBecomesAClosedSkinThatFacesOutwards) {
    const Field field = ReadSkeleton(Node::Parse(kBlob, "blob")["bones"]).field;
    const Surface surface = MeshField(field, 0.01f, 400);
    EXPECT_NEAR(double(surface.triangles.size()), 400, 20);
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (const SurfaceTriangle& triangle : surface.triangles) {
        const SurfaceVertex& corner = surface.vertices[triangle[0]];
        EXPECT_NEAR(field.Distance(corner.position), 0, 1e-4f);
        EXPECT_GT(glm::dot(surface.AreaNormal(triangle), corner.normal), 0);
        // The lesser corner goes first, so that two triangles that run along an edge in opposite
        // directions count for the same one.
        for (int i = 0; i < 3; ++i) ++edges[std::minmax(triangle[i], triangle[(i + 1) % 3])];
    }
    for (const auto& [edge, triangles] : edges) EXPECT_EQ(triangles, 2);
}

TEST(Creatures, AnOverlayIsPaintedWhereItsMarkingLiesOnTheBodyAcrossEverySeam) {
    const Anatomy anatomy = BuildAnatomy(Node::Parse(kBlob, "blob"));
    const Node paint =
        Node::Parse("{markings: {side: [{at: [9, 0, 0], size: 9, mirror: false}]}, red: {side: FF0000}}", "paint");
    CoatPainter painter(anatomy);
    painter.AddMarkings(paint["markings"]);
    const Bitmap overlay = painter.Paint({&paint["red"]});
    for (const SurfaceVertex& vertex : anatomy.surface.vertices) {
        // The marking ends about where x is 0, so vertices near there could have either colour.
        if (std::abs(vertex.position.x) < 0.015f) continue;
        const Int2 pixel = vertex.uv * float(overlay.width);
        EXPECT_EQ(overlay.Get(pixel.x, pixel.y), vertex.position.x > 0 ? Color::Hex(0xFF0000) : Color::Hex(0, 0));
    }
}

TEST(Creatures, ACutBodyLosesOnlyItsBonesAndKeepsItsBuilds) {
    const Node recipe = Node::Parse(kBlob, "blob");
    const ModelData model = AssembleModel(BuildAnatomy(recipe), recipe);
    const SurfaceData& cut = model.meshes.at(1).surfaces.at(0);
    Bounds bounds;
    for (size_t i = 0; i < cut.positions.size(); ++i) {
        bounds.Add(cut.positions[i]);
        // The wide build grows x by half, so at x = 0.08 its shape moves a vertex by 0.04.
        EXPECT_NEAR(cut.blendShapes.at(0).positions[i].x, cut.positions[i].x / 2, 1e-4f);
    }
    // The body's ball reaches down to -0.1, while a head left on would reach up to 0.2 + 0.06 =
    // 0.26.
    EXPECT_NEAR(bounds.min.y, -0.1f, 0.01f);
    EXPECT_LT(bounds.max.y, 0.15f);
}

TEST(Creatures, ASlipInAClipIsReportedWithItsLine) {
    const Skeleton skeleton = ReadSkeleton(Node::Parse(kBlob, "blob")["bones"]);
    // In turn: an unknown bone, an unknown property, no length, keys out of order, a clip like
    // itself, and one like a clip that does not exist.
    for (const std::string clip :
         {"{length: 1, hold: {haed: 5}}", "{length: 1, hold: {head.spin: 5}}", "{hold: {head: 5}}",
          "{length: 1, keys: {.5: {}, .2: {}}}", "{length: 1, like: [nod]}", "{like: [shake]}"}) {
        const Node recipe = Node::Parse("clips:\n  nod: " + clip, "clips.yaml");
        Choreographer choreographer(skeleton);
        // Outside the try, so the fault must come from BakeClips. The clip is on the recipe's
        // second line, after the one that opens the clips.
        choreographer.Learn(recipe);
        try {
            choreographer.BakeClips();
            ADD_FAILURE() << clip;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("clips.yaml:2:")) << error.what();
        }
    }
}

TEST(Creatures, EveryGaitKeepsPaceWithTheFloorAndEveryLoopJoinsUp) {
    struct Walker {
        std::string name;
        std::map<std::string, float> speeds;
        std::vector<std::string> paws;
        /// A paw lower than this is on the floor.
        float ankle;
    };
    const std::map<std::string, float> petSpeeds{
        {"creep", 0.12f}, {"walk", 0.3f}, {"trot", 0.58f}, {"run", 1}, {"sprint", 1}};
    const std::vector<std::string> fours{"hand_l", "hand_r", "foot_l", "foot_r"};
    std::vector<std::string> eight;
    for (const char* side : {"_l", "_r"}) {
        for (int leg = 1; leg <= 4; ++leg) eight.push_back(fmt::format("foot{}{}", leg, side));
    }
    const std::vector<Walker> walkers{{"cat", petSpeeds, fours, 0.0255f},
                                      {"dog", petSpeeds, fours, 0.0255f},
                                      {"person", {{"walk", 0.85f}}, {"foot_l", "foot_r"}, 0.105f},
                                      {"spider", {{"walk", 0.15f}}, eight, 0.0155f}};
    SourceTree sources(ShareFolder() / "assets");
    for (const Walker& walker : walkers) {
        const ModelData model = BakeCreature(sources, "recipes/creatures/" + walker.name);
        const auto standing = Play(model, model.clips.front(), 0);
        size_t gaits = 0;
        for (const ClipData& clip : model.clips) {
            SCOPED_TRACE(walker.name + " " + clip.name);
            auto first = Play(model, clip, 0), last = Play(model, clip, LengthOf(clip));
            // The standing pose just lends the names of the bones here; what must agree is the
            // clip's first and last moment.
            for (const auto& [bone, place] : standing) {
                if (clip.loops) {
                    EXPECT_LT(glm::distance(first[bone], last[bone]), 0.001f) << bone;
                }
            }
            if (!walker.speeds.contains(clip.name)) continue;
            ++gaits;
            for (const std::string& paw : walker.paws) {
                // As a ratio, so slow and fast gaits are held to the same 8 per cent: a walk at
                // 0.3 may be off by 0.024.
                EXPECT_NEAR(FloorSpeed(model, clip, paw, walker.ankle) / walker.speeds.at(clip.name), 1, 0.08f) << paw;
            }
        }
        // Without this count, a gait that is missing or has another name would be skipped
        // unnoticed.
        EXPECT_EQ(gaits, walker.speeds.size()) << walker.name;
    }
}

TEST(Creatures, ThePetsIdlesStartAndEndStanding) {
    SourceTree sources(ShareFolder() / "assets");
    for (const std::string pet : {"cat", "dog"}) {
        const ModelData model = BakeCreature(sources, "recipes/creatures/" + pet);
        const auto standing = Play(model, ClipOf(model, "stand"), 0);
        for (const ClipData& clip : model.clips) {
            if (!clip.name.starts_with("idle_")) continue;
            SCOPED_TRACE(pet + " " + clip.name);
            auto first = Play(model, clip, 0), last = Play(model, clip, LengthOf(clip));
            for (const auto& [bone, place] : standing) {
                // Tails are let off: an idle may begin and end with the tail in another place than
                // when standing.
                if (bone.starts_with("tail")) continue;
                EXPECT_LT(std::max(glm::distance(first[bone], place), glm::distance(last[bone], place)), 0.02f) << bone;
            }
        }
    }
}

TEST(Creatures, ALegThatBendsUpKeepsItsKneeAboveHipAndFootAsItWalks) {
    SourceTree sources(ShareFolder() / "assets");
    const ModelData model = BakeCreature(sources, "recipes/creatures/spider");
    const ClipData& walk = ClipOf(model, "walk");
    for (float time = 0; time < LengthOf(walk); time += 0.05f) {
        auto places = Play(model, walk, time);
        for (int leg = 1; leg <= 4; ++leg) {
            for (const char* side : {"_l", "_r"}) {
                const auto at = [&](const char* bone) { return places[fmt::format("{}{}{}", bone, leg, side)]; };
                // The shin's place stands for the knee and the thigh's for the hip; the knee must
                // be higher than both hip and foot by over 1 cm.
                EXPECT_GT(at("shin").y, std::max(at("thigh").y, at("foot").y) + 0.01f) << leg << side << " " << time;
            }
        }
    }
}

TEST(Creatures, NoDanceSinksAPawIntoTheFloor) {
    constexpr float kStep = 0.05f, kLowestAnkle = 0.012f;
    SourceTree sources(ShareFolder() / "assets");
    const ModelData model = BakeCreature(sources, "recipes/creatures/cat", "repertoires/dances");
    // With no clips the loop below would pass without checking anything.
    ASSERT_FALSE(model.clips.empty());
    for (const ClipData& clip : model.clips) {
        float lowest = kInfinity;
        for (float time = 0; time < LengthOf(clip); time += kStep) {
            auto places = Play(model, clip, time);
            for (const char* paw : {"hand_l", "hand_r", "foot_l", "foot_r"}) lowest = std::min(lowest, places[paw].y);
        }
        EXPECT_GT(lowest, kLowestAnkle) << clip.name;
    }
}

}
}
