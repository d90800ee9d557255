/*
 * Plans one job for the fonts and one for each SVG sheet. The sheets are listed while planning,
 * but their contents are read only when a job runs.
 */
#include "bake/interface/plan.h"

#include "bake/interface/sprite_sheet.h"

namespace bake::inline interface {
namespace {

/// Pixels to a unit of the interface. The game only ever scales sprites down, so this is what a 4K screen needs.
constexpr int kDensity = 3;

void BakeSheet(Workshop& workshop, const std::string& source, const std::string& folder) {
    const SpriteSheet sheet(workshop.Bytes(source), source);
    for (const SpriteSheet::Symbol& symbol : sheet.Symbols()) {
        const std::string asset = folder + "/" + symbol.id;
        workshop.WriteTexture(asset, sheet.Draw(symbol, kDensity));
        // Both stay in units, not pixels: a symbol 20 units wide is drawn 60 pixels wide but
        // recorded as 20.
        const Node measures = Node::Map({{"size", symbol.size}, {"border", symbol.border}});
        workshop.WriteBytes(asset + ".sprite", measures.ToYaml());
    }
}

void CopyFonts(Workshop& workshop) {
    for (const Node& font : workshop.Yaml("recipes/interface/fonts.yaml").RequireMap()) {
        // The key is the path to write, and the text is the font to read.
        workshop.WriteBytes(font.Key(), workshop.Bytes(font.Text()));
    }
}

}

std::vector<Job> PlanInterface(Sources& sources) {
    std::vector<Job> jobs{{"fonts", {"interface"}, CopyFonts}};
    for (const std::string& source : sources.List("recipes/interface", ".svg")) {
        const std::string folder = "ui/" + std::filesystem::path(source).stem().string();
        // Captures copies, because the job runs after this loop's strings are gone.
        jobs.push_back({folder, {"interface"}, [=](Workshop& workshop) { BakeSheet(workshop, source, folder); }});
    }
    return jobs;
}

}
