/*
 * Builds the scenes and templates one at a time and puts each through the same inspection: its
 * named assets are fetched, its components check themselves, inactive ones included, and then its
 * texts are measured. The texts as a whole are checked once, before the first scene.
 */
#include "tools/content/content_check.h"

#include "tools/content/text_fit.h"

#include "engine/scene/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template_reader.h"
#include "game/foundation/texts/localization_manager.h"

namespace tools::inline content {
namespace {

void Inspect(Object& top, const TemplateReader& reader, std::string_view file) {
    for (const auto& asset : reader.NamedAssets()) asset->Get();
    top.ForEach(Include::Inactive, [](const Object& object) {
        for (const auto& component : object.Components()) component->Guard([&] { component->Check(); });
    });
    CheckTextsFit(top, file);
}

}

// `visit` must not keep what it is given, for the scene and its reader live for one pass of the
// loop. An index whose template is not there is passed over without a call.
void ForEachSceneOfTheBuild(const std::function<void(Object&, const TemplateReader&, std::string_view)>& visit) {
    const Scenes& scenes = Use<Scenes>();
    for (int index = 0; index < scenes.BuildCount(); ++index) {
        const Asset<Template> source(scenes.PathAt(index));
        if (!source) continue;
        Scene scene(scenes.NameAt(index), index);
        TemplateReader reader;
        reader.BuildScene(*source, scene.Top());
        visit(scene.Top(), reader, source.Name());
        Use<Assets>().ForgetUnused();
    }
}

void CheckContent() {
    CheckTexts();
    ForEachSceneOfTheBuild(Inspect);

    for (const Asset<Template>& source : Use<Assets>().List<Template>("templates")) {
        TemplateReader reader;
        if (source) Inspect(*reader.Build(*source, std::string(source.Name())), reader, source.Name());
    }
}

}
