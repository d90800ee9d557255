/*
 * Lays the player's settings over the defaults. The constructor loads and checks the overrides
 * once; Read applies the defaults and then the overrides to the same struct, so the later value
 * wins, and a setting that neither names keeps its initial value.
 */
#include "engine/scene/settings.h"

#include "engine/core/log_faults.h"
#include "engine/scene/assets.h"

namespace engine::inline scene {

Settings::Settings(const std::filesystem::path& file) {
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return;
    LogFaults([&] { overrides = Node::Load(file).RequireMap(); });
    for (const Node& section : overrides) {
        LogFaults([&] {
            if (!Use<Assets>().Has<Node>("settings/" + section.Key()))
                section.Fail("unknown section '{}'", section.Key());
            section.RequireMap();
        });
    }
}

void Settings::Read(std::string_view section, const TypeInfo& type, void* values) const {
    const Asset<Node> defaults(fmt::format("settings/{}", section));
    for (const Node* source : {static_cast<const Node*>(defaults.Get()), overrides.Find(section)}) {
        if (!source || !source->IsMap()) continue;
        // Guarded entry by entry, so that one bad value does not keep the rest from being read.
        for (const Node& entry : *source) LogFaults([&] { type.ReadField(entry, values, {}); });
    }
}

}
