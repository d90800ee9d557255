/*
 * Draws small scenes into an offscreen picture and checks single pixels of it. A test lays out
 * flat tiles under the fixture's camera, changes the one thing it is about, and asks At for the
 * colour that a point of the world has in the picture. At takes a new picture at each call, so a
 * change shows in the very next check, and the renderer's counts are then those of that picture.
 * Tests of overlays connect a function that paints with a Painter, and hold its Connection in a
 * local while they capture.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/particles.h"
#include "engine/render/register.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/static_batch.h"
#include "engine/render/texture.h"
#include "engine/ui/paint/atlas.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{0.8f, 0, 0};
constexpr Color kGreen{0, 0.8f, 0};
constexpr Color kBlue{0, 0, 0.8f};
constexpr Color kBlack{0, 0, 0};

MATCHER_P(Shows, color, "") {
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    // The distance runs over all four channels, alpha included. 0.03 on a single channel is about
    // 7 steps of 255, which leaves room for rounding but not for a wrong blend.
    return glm::distance(arg.ToVec4(), color.ToVec4()) < 0.03f;
}

/// A camera looks down on the ground from four metres up.
class Rendering : public TestWorld {
protected:
    Rendering() {
        RegisterRender(world);
        // At counts rows down from 95, which is this height less one, so the two have to change
        // together.
        Use<Renderer>().SetOffscreenSize({96, 96});
        camera = Spawn("{position: [0, 4, 0], rotation: [90, 0, 0], Camera: {clear: color}}").Get<Camera>();
    }

    /// A metre across, facing up.
    static SurfaceData Square() {
        return {.positions = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}},
                .indices = {0, 1, 2, 0, 2, 3}};
    }

    // The material is unlit, so a tile shows its plain colour whatever the lighting, until a test
    // sets unlit to false. The one shape name belongs to blend shape 0, which only the skin test
    // fills in.
    static Asset<Mesh> MeshOf(SurfaceData surface, const SkinData* skin = nullptr) {
        const Material plain{.unlit = true};
        const MeshData data{.surfaces = {std::move(surface)}, .blendShapeNames = {"shape"}};
        return Asset<Mesh>::Own(std::make_shared<Mesh>(data, std::span(&plain, 1), skin));
    }

    // Starts without casting shadows, so that a test of shadows names its casters itself. A
    // negative scale mirrors the tile, which also turns the winding of its triangles around.
    MeshRenderer& Tile(Vec3 position, Color color, Vec3 scale = Vec3(1)) {
        auto& renderer = CreateObject("Tile", {.position = position}).Add<MeshRenderer>();
        renderer.Owner().SetLocalScale(scale);
        renderer.SetMesh(square);
        renderer.material.color = color;
        renderer.castsShadows = false;
        return renderer;
    }

    static Asset<Texture> Flat(Color color) {
        return Asset<Texture>::Own(std::make_shared<Texture>(Bitmap(2, 2, color)));
    }

    // Screen coordinates count y upwards and the picture's rows count downwards, hence the flip: a
    // point at about y = 48 is read from row 47. The point must be in view, or the pixel asked for
    // lies outside the picture.
    Color At(Vec3 point) const {
        const Vec3 pixel = camera->WorldToScreen(point);
        return Use<Renderer>().Capture().Get(static_cast<int>(pixel.x), 95 - static_cast<int>(pixel.y));
    }

    Camera* camera;
    // Tiles share this one mesh unless a test gives them another, which is what lets equal ones be
    // drawn together.
    Asset<Mesh> square = MeshOf(Square());
};

TEST_F(Rendering, ThingsShowWhereTheCameraSaysAtEveryQuality) {
    Tile({1, 0, 1}, kRed);
    // Mirrored along X: it must still face up, and not vanish as if seen from behind.
    Tile({-1, 0, 1}, kGreen, {-1, 1, 1});
    for (int level = Quality::kLowest; level <= Quality::kHighest; ++level) {
        Use<Renderer>().SetQualityLevel(level);
        EXPECT_THAT(At({1, 0, 1}), Shows(kRed));
        EXPECT_THAT(At({-1, 0, 1}), Shows(kGreen));
        EXPECT_THAT(At({1, 0, -1}), Shows(kBlack));
    }
    // The way back from screen to world: the cross product of the ray's direction and the offset
    // to the point is zero only if the ray passes through that point.
    const Camera::Sight sight = camera->ScreenToRay(Vec2(camera->WorldToScreen({1, 0, 1})));
    EXPECT_NEAR(glm::length(glm::cross(sight.direction, Vec3(1, 0, 1) - sight.origin)), 0, 1e-3f);
}

/// Pixels of a picture that show neither colour, as those along a smoothed edge between the two do.
int Blended(const Bitmap& picture, Color one, Color other) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Vec4 pixel = picture.Get(x, y).ToVec4();
            // A pixel counts only if it is far from both colours, so one that is off by rounding
            // does not.
            count += glm::distance(pixel, one.ToVec4()) > 0.1f && glm::distance(pixel, other.ToVec4()) > 0.1f;
        }
    }
    return count;
}

TEST_F(Rendering, TheHighestQualitySmoothsTheEdgesOfTheWorldButNotThoseOfTheInterface) {
    // Slanted, so that its edges step from row to row.
    Tile({0, 0, 0}, kRed, Vec3(2)).Owner().SetLocalRotation(AngleAxis(20, kUp));
    Use<Renderer>().SetQualityLevel(Quality::kHighest - 1);
    EXPECT_EQ(Blended(Use<Renderer>().Capture(), kRed, kBlack), 0);
    Use<Renderer>().SetQualityLevel(Quality::kHighest);
    const Bitmap smoothed = Use<Renderer>().Capture();
    // Each of the tile's four edges crosses some thirty rows or columns, and most have a pixel part covered.
    EXPECT_GT(Blended(smoothed, kRed, kBlack), 60);
    // Smoothing must leave the inside of the tile and the empty ground beyond it as they were.
    EXPECT_THAT(At({0, 0, 0}), Shows(kRed));
    EXPECT_THAT(At({1.6f, 0, 1.6f}), Shows(kBlack));

    // The interface is drawn after, and keeps its edges hard: here a slanted one over all but a corner of the tile.
    Texture white(Bitmap(1, 1, Color{1, 1, 1}), {.mipmaps = false});
    // In the painter's pixels the long edge runs from (300, 0) to (0, 110). It crosses the 96 by
    // 96 picture from about (96, 75) to (38, 96), so only the corner at (96, 96) stays uncovered
    // and the edge has plenty of steps to look at.
    const Connection overlay = Use<Renderer>().overlays.Connect([&](Painter& painter) {
        const PaintVertex corners[] = {
            {{0, 0}, {0, 0}, kGreen}, {{300, 0}, {0, 0}, kGreen}, {{0, 110}, {0, 0}, kGreen}};
        const uint16_t order[] = {0, 1, 2};
        painter.Triangles(&white, corners, order);
    });
    const Bitmap covered = Use<Renderer>().Capture();
    int blendedWithGreen = 0;
    for (int y = 0; y < covered.height; ++y) {
        for (int x = 0; x < covered.width; ++x) {
            const Color pixel = covered.Get(x, y);
            // Red and black have no green and the triangle has 0.8, so a value in between can only
            // come from the triangle's edge. The tile's own smoothed edges are not counted.
            blendedWithGreen += pixel.g > 0.1f && pixel.g < 0.7f;
        }
    }
    EXPECT_EQ(blendedWithGreen, 0);
}

TEST_F(Rendering, CopiesShareADrawAndWhatIsOutOfSightCostsNothing) {
    // Three of the four are in view and go into one draw; the one at 50 is out of sight.
    for (const float x : {-1.0f, 0.0f, 1.0f, 50.0f}) Tile({x, 0, 0}, kRed);
    Tile({0, 0, 1}, kGreen);
    // Two millimetres across, too small to be worth drawing. That leaves a draw for the red tiles
    // and one for the green, with (3 + 1) * 2 = 8 triangles.
    Tile({0, 0, -1}, kBlue, Vec3(0.002f));
    Use<Renderer>().Draw();
    EXPECT_EQ(Use<Renderer>().Stats().drawCalls, 2);
    EXPECT_EQ(Use<Renderer>().Stats().triangles, 8);
}

TEST_F(Rendering, AStaticBatchLooksTheSameInFewerDraws) {
    // The root stands away from the origin and one tile is mirrored, so a batch that mixed up
    // local and world space, or left the mirrored winding as it was, would not show red in both
    // places.
    Object& root = CreateObject("Root", {.position = Vec3(0, 1, 2)});
    for (const float side : {-1.0f, 1.0f}) {
        MeshRenderer& tile = Tile({side, 0, 0}, kRed, {side, 1, 1});
        tile.Owner().SetParent(&root);
    }
    CombineStatic(root, root.Children());
    EXPECT_THAT(At({-1, 0, 0}), Shows(kRed));
    EXPECT_THAT(At({1, 0, 0}), Shows(kRed));
    // Counts the picture that the check above has just taken.
    EXPECT_EQ(Use<Renderer>().Stats().drawCalls, 1);
}

TEST_F(Rendering, BlendTexturesCoverTheCoatAndACopyHasItsOwnMaterial) {
    MeshRenderer& coat = Tile({-1, 0, 0}, {});
    coat.material.SetTexture("_MainTex", Flat(kRed));
    // Half covered: 0.8 * 0.5 = 0.4 of the red stays, and 0.8 * 0.5 = 0.4 of green is laid over
    // it.
    coat.material.SetTexture("_BlendTex1", Flat(kGreen.WithAlpha(0.5f)));
    Object& copy = Instantiate(coat.Owner(), {.position = Vec3(1, 0, 0)});
    // Opaque, so it hides both layers below it on the copy. The first coat is checked afterwards
    // and must not have taken on the blue.
    copy.Get<MeshRenderer>()->material.SetTexture("_BlendTex2", Flat(kBlue));
    EXPECT_THAT(At({-1, 0, 0}), Shows(Color{0.4f, 0.4f, 0}));
    EXPECT_THAT(At({1, 0, 0}), Shows(kBlue));
}

TEST_F(Rendering, BonesAndBlendShapesMoveASkin) {
    SurfaceData surface = Square();
    surface.joints.resize(4);
    surface.weights.assign(4, {1, 0, 0, 0});
    surface.blendShapes = {{std::vector(4, Vec3(0, 0, 2))}};
    const SkinData skin{{0}, {Mat4(1)}};
    // The object itself is far out of view. With an identity matrix in the skin, the bone alone
    // places the vertices, so the skin must be drawn, and judged to be in sight, where its bone
    // is.
    auto& renderer = CreateObject("Skin", {.position = Vec3(40, 0, 0)}).Add<SkinnedMeshRenderer>();
    renderer.SetMesh(MeshOf(surface, &skin));
    renderer.material.color = kRed;
    renderer.bones = {CreateObject("Bone", {.position = Vec3(1, 0, 0)})};
    EXPECT_THAT(At({1, 0, 0}), Shows(kRed));
    // Weights go up to 100, so 50 moves the vertices by half of the shape's 2 metres: the tile now
    // spans 0.5 to 1.5 along Z and has left the point where it was.
    renderer.SetBlendShapeWeight(0, 50);
    EXPECT_THAT(At({1, 0, 0}), Shows(kBlack));
    EXPECT_THAT(At({1, 0, 1}), Shows(kRed));
}

TEST_F(Rendering, TheSunsShadowsFollowWhatCastsThem) {
    // The direction points towards the sun. Light falling along (-1, -1, 0) carries the shadow of
    // a roof one metre up, from 0.5 to 1.5 along X, to between -0.5 and 0.5 on the floor: over the
    // origin, but short of -1.
    Spawn("Lighting: {sunDirection: [1, 1, 0], sunLight: 1, skyLight: 0, groundLight: 0, keyLight: 0}");
    Use<Renderer>().quality.shadowDistance = 5;
    MeshRenderer& floor = Tile({0, 0, 0}, kRed, Vec3(5));
    floor.material.unlit = false;
    floor.isStatic = floor.castsShadows = true;
    MeshRenderer& roof = Tile({1, 1, 0}, kGreen);
    roof.castsShadows = true;
    // A static roof and a moving one must both cast the shadow, and in both cases it must go when
    // the roof is switched off.
    for (const bool isStatic : {true, false}) {
        roof.isStatic = isStatic;
        roof.Owner().SetActive(true);
        EXPECT_LT(At({0, 0, 0}).r, 0.05f);
        EXPECT_GT(At({-1, 0, 0}).r, 0.5f);
        roof.Owner().SetActive(false);
        EXPECT_GT(At({0, 0, 0}).r, 0.5f);
    }
}

TEST_F(Rendering, TheSunLightsWhatFacesItWhicheverWayTheNormalsLean) {
    Spawn("Lighting: {sunDirection: [1, 1, 1], sunLight: 1, skyLight: 0, groundLight: 0, keyLight: 0}");
    const auto leaning = [&](Vec3 normal, Vec3 position) {
        SurfaceData surface = Square();
        surface.normals.assign(4, glm::normalize(normal));
        MeshRenderer& tile = Tile(position, kRed);
        tile.SetMesh(MeshOf(std::move(surface)));
        tile.material.unlit = false;
    };
    // The cosines between these normals and the sun are 1, -1/3 and about 0.08, so the first tile
    // is fully lit, the second turned away and the third barely grazed.
    leaning({1, 1, 1}, {-0.6f, 0, 0});
    leaning({-1, 1, -1}, {0.6f, 0, 0});
    leaning({1, 0.2f, -1}, {0, 0, 0.6f});
    const float towards = At({-0.6f, 0, 0}).r;
    EXPECT_GT(towards, At({0.6f, 0, 0}).r + 0.3f);
    EXPECT_GT(towards, At({0, 0, 0.6f}).r + 0.3f);
}

TEST_F(Rendering, EachLampLightsWhatItReachesAndNothingBeyondIt) {
    Spawn("Lighting: {sunLight: 0, skyLight: 0, groundLight: 0, keyLight: 0}");
    // The nearer lamp comes first, so each tile is reached by a different one of the scene's lamps.
    Spawn("{position: [-1, 0.3, 0], PointLight: {color: FFFFFF, intensity: 3, range: 0.8}}");
    Spawn("{position: [1.1, 0.3, 0], PointLight: {color: FFFFFF, intensity: 3, range: 0.8}}");
    // Each its own colour, so that they are not drawn together as copies.
    Tile({-1, 0, 0}, kRed, Vec3(0.4f)).material.unlit = false;
    Tile({1.1f, 0, 0}, kGreen, Vec3(0.4f)).material.unlit = false;
    // Its nearest edge, at x = -0.2, is about 0.85 from the first lamp, just over the range of
    // 0.8, and the other lamp is farther still.
    Tile({0, 0, 0}, kBlue, Vec3(0.4f)).material.unlit = false;
    EXPECT_GT(At({-1, 0, 0}).r, 0.3f);
    EXPECT_GT(At({1.1f, 0, 0}).g, 0.3f);
    EXPECT_THAT(At({0, 0, 0}), Shows(kBlack));
}

TEST_F(Rendering, AContactShadowLiesOnTheTableAndNotBeyondItsEdge) {
    Tile({0, 0, 0}, kRed, Vec3(5)).isStatic = true;
    Tile({-1, 1, 0}, kGreen, Vec3(2)).isStatic = true;
    // A colour without alpha keeps the prop itself from showing, so the table is seen through it.
    // The table ends at x = 0, and the prop reaches over that edge to 0.45.
    MeshRenderer& prop = Tile({-0.05f, 1.02f, 0}, Color{0, 0, 0, 0});
    prop.castsShadows = true;
    EXPECT_LT(At({-0.15f, 1, 0}).g, kGreen.g - 0.1f);
    // The line of sight passes the table's edge and meets the floor a metre below, where the
    // shadow must not fall.
    EXPECT_THAT(At({0.15f, 1, 0}), Shows(kRed));
}

TEST_F(Rendering, AContactShadowDarkensTheFloorButNotWhatLiesOnIt) {
    Tile({0, 0, 0}, kRed, Vec3(5)).isStatic = true;
    // Lies 3 millimetres over the floor and, like the darkened point at -0.2, beneath the prop, so
    // only its height sets it apart.
    Tile({0.2f, 0.003f, 0}, kBlue, Vec3(0.2f));
    Tile({0, 0.02f, 0}, Color{0, 0, 0, 0}).castsShadows = true;
    EXPECT_LT(At({-0.2f, 0, 0}).r, kRed.r - 0.1f);
    EXPECT_THAT(At({0.2f, 0.003f, 0}), Shows(kBlue));
}

TEST_F(Rendering, LaterCamerasAndOverlaysDrawOverEarlierOnes) {
    Tile({0, 0, 0}, kRed, Vec3(5));
    // Not turned downwards, this camera sees no tile and fills its quarter of the picture with its
    // background; CC is 204 of 255, the 0.8 of kGreen.
    Spawn("{position: [0, 90, 0], Camera: {depth: 1, clear: color, background: 00CC00, viewport: [0, 0, 0.5, 0.5]}}");
    Texture atlas(Bitmap(2, 2, kRed), {.mipmaps = false});
    const Connection overlay = Use<Renderer>().overlays.Connect([&](Painter& painter) {
        // The quad spans the whole picture. Without the clip it would also cover (1, 0, 1), which
        // would no longer be red once the first row of the atlas is blue.
        painter.Clip(Rect{{0, 48}, {48, 48}});
        painter.Quad(&atlas, {{0, 0}, painter.Size()});
    });
    EXPECT_THAT(At({-1, 0, -1}), Shows(kGreen));
    // Changed after it has been drawn once, so the new pixels have to reach the graphics card
    // again.
    atlas.Update(0, 0, Bitmap(2, 1, kBlue));
    EXPECT_THAT(At({-1.5f, 0, 1.5f}), Shows(kBlue));
    EXPECT_THAT(At({1, 0, 1}), Shows(kRed));
}

TEST_F(Rendering, PixelsThatAreHandedOverShowUntilTheirDisplayGoesAndTheAtlasThenStartsAfresh) {
    Texture page(Int2(2, 2), false);
    page.Update(0, 0, Bitmap(2, 2, kGreen));
    ui::Atlas atlas;
    const Texture* white = atlas.White().texture;
    const Connection overlay = Use<Renderer>().overlays.Connect([&](Painter& painter) {
        painter.Quad(&page, {{0, 0}, painter.Size()});
        // Uses the atlas's texture on this display, so that it can be lost along with it, yet
        // covers a single pixel that no check reads.
        painter.Quad(white, {{0, 0}, Vec2(1)});
    });
    EXPECT_THAT(At({0, 0, -1.5f}), Shows(kGreen));
    // Replaces the first row only; the second must keep its green.
    page.Update(0, 0, Bitmap(2, 1, kBlue));
    EXPECT_THAT(At({0, 0, 1.5f}), Shows(kBlue));
    EXPECT_THAT(At({0, 0, -1.5f}), Shows(kGreen));
    EXPECT_FALSE(page.IsLost());

    // Even the same size brings a new display, and the textures drawn on the old one are lost with
    // it.
    Use<Renderer>().SetOffscreenSize({96, 96});
    Use<Renderer>().Capture();
    EXPECT_TRUE(page.IsLost());
    EXPECT_TRUE(white->IsLost());
    atlas.Tidy();
    // The texture is asked for again after Tidy, not reached through the pointer taken before it.
    EXPECT_FALSE(atlas.White().texture->IsLost());
}

TEST_F(Rendering, APageOfCoverageShowsWhiteJustWhereItCovers) {
    Tile({0, 0, 0}, kRed, Vec3(5));
    // Rows of an odd width are not padded as the graphics card would take them to be by default, and the colour of
    // what is covered does not count.
    Bitmap stripes(3, 3, Color{0.2f, 0.4f, 0.6f, 1});
    for (int x = 0; x < 3; ++x) stripes.At(x, 1).a = 0;
    Texture page(Int2(3, 3), false, true);
    page.Update(0, 0, stripes);
    const Connection overlay = Use<Renderer>().overlays.Connect([&](Painter& painter) {
        painter.Quad(&page, {{0, 0}, painter.Size()});
    });
    // Both sides are checked because a wrong row length shows on one only: with rows read as four
    // pixels apart, the middle one would take pixels 4, 5 and 6, and the last of these belongs to
    // the covered row after it.
    for (const float x : {-2.0f, 2.0f}) {
        EXPECT_THAT(At({x, 0, 2}), Shows(Color{}));
        EXPECT_THAT(At({x, 0, 0}), Shows(kRed));
        EXPECT_THAT(At({x, 0, -2}), Shows(Color{}));
    }
}

TEST_F(Rendering, ParticlesPlayOutWithoutUsingTheGamesChance) {
    // A copy of the generator, not a reference: at the end both must give the same next number,
    // which holds only if the effect drew none from the shared one.
    Random untouched = Use<Random>();
    const Ref<Object> effect =
        Spawn("Particles: {loop: false, duration: 0.5, rate: 20, bursts: [{count: 5}], destroyWhenDone: true}");
    Play(0.75f);
    // 20 a second for 0.5 seconds makes 10, and the burst adds 5. By now the effect has stopped
    // giving out particles, but those it gave are still alive.
    EXPECT_NEAR(effect->Get<Particles>()->Count(), 15, 1);
    EXPECT_FALSE(effect->Get<Particles>()->IsPlaying());
    Play(1);
    // The Ref turns false when the object is destroyed, so it can still be asked here.
    EXPECT_FALSE(effect);
    EXPECT_EQ(Use<Random>().Next(), untouched.Next());
}

TEST_F(Rendering, DamagedFilesAreNamed) {
    Write("broken.glb", "glTF and then nonsense");
    Write("broken.png", "no picture");
    // Both files have the same stem; the type of the asset decides which of them is read, and so
    // which one the error names.
    EXPECT_FALSE(Asset<Texture>("broken"));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("broken.png")));
    EXPECT_EQ(Instantiate(Asset<Template>("broken")), nullptr);
    EXPECT_THAT(Errors(), testing::Contains(HasSubstr("broken.glb")));
}

}
}
