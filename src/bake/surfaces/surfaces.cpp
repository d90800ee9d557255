/*
 * Turns recipe entries into materials and into the jobs that bake their textures. The two sides
 * meet only by path: a material names the texture that a job writes, so the paths have to be built
 * alike in both places. Planning just records the work, and the drawing happens when a job is run.
 */
#include "bake/surfaces/surfaces.h"

#include "bake/surfaces/patterns.h"

namespace bake::inline surfaces {
namespace {

constexpr char kSurfaces[] = "recipes/surfaces/surfaces.yaml";
constexpr char kPictures[] = "recipes/surfaces/pictures";
constexpr int kUsualSize = 256;
constexpr int kPictureSize = 512;

// Both the material and the plan ask this, so a surface with neither key gets an empty texture
// path and no job.
bool HasTexture(const Node& surface) {
    return surface.Has("layers") || surface.Has("svg");
}

void BakePicture(Workshop& workshop, const std::string& file, const std::string& name) {
    Bitmap bitmap = DrawSvg(workshop, file, kPictureSize, static_cast<int>(kPictureSize * kPictureShare));
    bitmap.height = kPictureSize;
    // The drawing is 480 rows high, 15/16 of 512. The 32 white rows are added at the end and leave
    // those above where they were, because the width stays the same.
    bitmap.pixels.resize(kPictureSize * kPictureSize, Bitmap::Pixel(255));
    workshop.WriteTexture("textures/pictures/" + name, bitmap);
}

}

Surface FindSurface(Sources& sources, const Node& name) {
    const Node* surface = sources.Yaml(kSurfaces).Find(name.Text());
    if (!surface) name.Fail("'{}' is not in {}", name.Text(), kSurfaces);
    surface->AllowOnly({"tile", "size", "gloss", "glow", "opacity", "svg", "layers"});
    const float opacity = surface->Get("opacity", 1.0f);
    return {{.name = name.Text(),
             .texture = HasTexture(*surface) ? "textures/surfaces/" + name.Text() : "",
             .color = Color{}.WithAlpha(opacity),
             .emission = Vec3(surface->Get("glow", 0.0f)),
             .gloss = surface->Get("gloss", 0.0f),
             .blend = opacity < 1 ? MaterialData::Blend::Transparent : MaterialData::Blend::Opaque},
            surface->Get("tile", 1.0f)};
}

MaterialData PictureMaterial(Sources& sources, const Node& name) {
    const std::string file = fmt::format("{}/{}.svg", kPictures, name.Text());
    if (!std::filesystem::exists(sources.File(file))) name.Fail("there is no {}", file);
    return {.name = "picture_" + name.Text(), .texture = "textures/pictures/" + name.Text()};
}

std::vector<Job> PlanSurfaces(Sources& sources) {
    std::vector<Job> jobs;
    for (const Node& entry : sources.Yaml(kSurfaces)) {
        if (!HasTexture(entry)) continue;
        // The job keeps the key instead of a reference to the entry, and looks the entry up again
        // when it runs.
        jobs.push_back({"surfaces/" + entry.Key(), {"surfaces"}, [name = entry.Key()](Workshop& workshop) {
                            const Node& surface = workshop.Yaml(kSurfaces)[name];
                            workshop.WriteTexture("textures/surfaces/" + name,
                                                  PaintLayers(workshop, surface, surface.Get("size", kUsualSize)));
                        }});
    }
    for (const std::string& file : sources.List(kPictures, ".svg")) {
        // Folders stay in the name: 'animals/cat.svg' below the pictures folder gives
        // 'animals/cat'.
        const std::string name = std::filesystem::path(file).lexically_relative(kPictures).replace_extension();
        jobs.push_back(
            {"pictures/" + name, {"surfaces"}, [=](Workshop& workshop) { BakePicture(workshop, file, name); }});
    }
    return jobs;
}

}
