/*
 * Registers the animation system, its component types and the loaders that turn files into clips
 * and controllers. `.glb` is registered for both `ModelClips` and `Clip`, and the second loader
 * gets its clip out of what the first one makes.
 */
#include "engine/animation/register.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/assets.h"
#include "engine/scene/types.h"

namespace engine::inline animation {
namespace {

std::shared_ptr<Clip> LoadFromModel(const AssetFile& source) {
    const auto model = std::make_shared<Asset<ModelClips>>(source.path);
    std::vector<Clip>& clips = (*model)->clips;
    const auto found = std::ranges::find(clips, source.part, &Clip::name);
    if (found == clips.end()) throw std::runtime_error("the model has no such clip");
    // Shares ownership of the model's asset while pointing at one clip inside it, so the clip
    // lives as long as anyone holds this pointer.
    return {model, &*found};
}

}

void RegisterAnimation(World& world) {
    world.Add<Animation>();
    Use<Types>().Add<Animator>("Animator").Add<ClipPlayer>("ClipPlayer");

    Assets& assets = Use<Assets>();
    assets.AddLoader<ModelClips>(".glb", [](const AssetFile& source) {
        return std::make_shared<ModelClips>(ModelClips{Clip::FromModel(*Asset<ModelData>(source.path))});
    });
    assets.AddLoader<Clip>(".glb", LoadFromModel);
    assets.AddLoader<Clip>(".yaml", [](const AssetFile& source) {
        // The clip is named after the file: `walk.yaml` gives `walk`.
        return std::make_shared<Clip>(Clip::Read(source.file.stem().string(), Node::Load(source.file)));
    });
    assets.AddLoader<AnimatorController>(".yaml", [](const AssetFile& source) {
        return std::make_shared<AnimatorController>(AnimatorController::Read(Node::Load(source.file)));
    });
}

}
