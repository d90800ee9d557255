/*
 * Plans one job without looking at the sources; only when it runs is the sheet parsed, and each
 * symbol drawn and written under its own id.
 */
#include "bake/effects/plan.h"

#include "bake/interface/sprite_sheet.h"

namespace bake::inline effects {
namespace {

constexpr int kPixelsPerUnit = 2;

void BakeSprites(Workshop& workshop) {
    const std::string source = "recipes/effects/sprites.svg";
    const SpriteSheet sheet(workshop.Bytes(source), source);
    for (const SpriteSheet::Symbol& symbol : sheet.Symbols()) {
        workshop.WriteTexture("textures/effects/" + symbol.id, sheet.Draw(symbol, kPixelsPerUnit));
    }
}

}

std::vector<Job> PlanEffects(Sources&) {
    return {{"effects", {"effects", "interface"}, BakeSprites}};
}

}
