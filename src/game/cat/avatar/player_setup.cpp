/*
 * Creates one hidden avatar for each weight and shapes its body, collars and costumes to match.
 * Initialize reads the blend shape values first, then instantiates and shapes the avatars, so that
 * a weight is also the position in `data` and in `avatarInstances`. The single-player object does
 * this work once and survives scene loads. The multiplayer one makes no avatars, and borrows the
 * other's data to shape an instance.
 */
#include "game/cat/avatar/player_setup.h"

#include <charconv>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "game/cat/avatar/collars_scale.h"
#include "game/cat/avatar/costumes.h"
#include "game/cat/avatar/player_references_helper.h"
#include "game/cat/avatar/skin_controller.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/scene_names.h"

namespace game::inline cat {
namespace {

// The whole trimmed piece has to be a number: "12abc" is refused, and so are "inf" and "nan",
// which from_chars would accept.
std::optional<float> ParseNumber(std::string_view piece) {
    constexpr std::string_view kSpaces = " \t\r\n";
    // For a blank piece the search returns npos, and npos + 1 wraps to 0, which leaves an empty
    // piece that fails to parse.
    piece = piece.substr(0, piece.find_last_not_of(kSpaces) + 1);
    piece.remove_prefix(std::min(piece.find_first_not_of(kSpaces), piece.size()));
    float number = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
    if (error != std::errc() || end != piece.data() + piece.size() || !std::isfinite(number)) return {};
    return number;
}

// It is all or nothing for each mesh. Three values for four shapes set all four to 0, while five
// values use the first four.
void SetBlendshapesValues(SkinnedMeshRenderer& mesh, const std::vector<float>& values) {
    const bool enough = std::ssize(values) >= mesh.BlendShapeCount();
    for (int shape = 0; shape < mesh.BlendShapeCount(); ++shape) {
        mesh.SetBlendShapeWeight(shape, enough ? values[shape] : 0);
    }
}

Object& ModelOf(const Object& avatar) {
    return *Ref(avatar.Get<PlayerReferencesHelper>())->GetMain();
}

}

void PlayerSetup::Describe(Type<PlayerSetup>& type) {
    type.Field("isUsingBlendshapes", &PlayerSetup::isUsingBlendshapes)
        .Field("dataPathCat", &PlayerSetup::dataPathCat)
        .Field("dataPathDog", &PlayerSetup::dataPathDog)
        .Field("menuAnimatorPath_Cat", &PlayerSetup::menuAnimatorPath_Cat)
        .Field("menuAnimatorPath_Dog", &PlayerSetup::menuAnimatorPath_Dog);
}

// Brackets and commas both just separate, and pieces that are no number are skipped. "[1.5, 2,,x]"
// gives 1.5 and 2. A skipped piece leaves no gap, so the values after it move to earlier shapes.
std::vector<float> PlayerSetup::GetFloatsFromString(std::string_view text) {
    std::vector<float> numbers;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of("[,]"));
        if (const std::optional<float> number = ParseNumber(piece)) numbers.push_back(*number);
        // The last piece may have no separator after it; the limit keeps the removal within the
        // text.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return numbers;
}

// Appends to `data` and `avatarInstances`, so a second run on the same object would break the
// match between weight and position.
void PlayerSetup::Initialize() {
    const Ref<GameController> game = GameController::Instance();
    const bool isDog = game->GetPlayerType() == GameController::PlayerType::Dog;
    menuAnimator = isDog ? menuAnimatorPath_Dog : menuAnimatorPath_Cat;
    // Must come before the loop, because Shape reads `data`. Without blend shapes `data` stays
    // empty, and Shape leaves the meshes as the template has them.
    if (isUsingBlendshapes) PrepareData(isDog ? dataPathDog : dataPathCat);

    for (int weight = 0; weight < kAvatarCount; ++weight) {
        Object& avatar = *Ref(Instantiate(Asset<Template>(game->prefabPath), {&Owner(), Vec3(0), kNoRotation}));
        avatar.SetName(fmt::format("Player{}Prefab", weight));
        avatar.SetActive(false);
        Shape(avatar, weight);
        avatarInstances.emplace_back(avatar);
    }
    // Kept here, because the menu puts its own controller on the avatars.
    mainAnimator = Ref(GetMainAnimators().front())->Controller();
}

void PlayerSetup::PrepareData(const std::string& dataPath) {
    for (int weight = 0; weight < kAvatarCount; ++weight) {
        const Asset<TextFile> file(dataPath + std::to_string(weight));
        // A file that is absent still adds an empty list; otherwise the later weights would read
        // their neighbour's values.
        data.push_back(file ? GetFloatsFromString(file->text) : std::vector<float>());
    }
}

// Collars and costumes come first, so they follow the weight even when there are no values for the
// body. The searches below the avatar include inactive objects, since Initialize has already
// hidden it.
void PlayerSetup::Shape(Object& avatar, int weight) const {
    if (auto* collars = avatar.Get<CollarsScale>()) collars->Set(weight);
    if (auto* costumes = avatar.GetInChildren<Costumes>(Include::Inactive)) costumes->SetWeightID(weight);

    const auto* skin = avatar.GetInChildren<SkinController>(Include::Inactive);
    if (!skin || weight < 0 || weight >= std::ssize(data)) return;
    if (std::ssize(data[weight]) < skin->GetSkinnedMeshRenderer().BlendShapeCount()) {
        // Logged once for the avatar; the loop below still runs and sets the shapes of each mesh
        // that lacks values to 0.
        LogError("Weight {} has too few blend shape values, and is left unshaped.", weight);
    }
    for (SkinnedMeshRenderer* mesh : skin->BodyMeshes()) SetBlendshapesValues(*mesh, data[weight]);
}

// Returns the animated model of the first active avatar, not the avatar's root, or null when none
// is active.
Object* PlayerSetup::GetActivePlayerForMenu() const {
    const auto shown = std::ranges::find_if(avatarInstances, [](Object* avatar) { return avatar->IsActive(); });
    return shown == avatarInstances.end() ? nullptr : &ModelOf(**shown);
}

// The order is that of `avatarInstances`, so the position in the result is the weight.
std::vector<Animator*> PlayerSetup::GetMainAnimators() const {
    std::vector<Animator*> animators;
    for (const Ref<Object>& avatar : avatarInstances) animators.push_back(ModelOf(*avatar).Get<Animator>());
    return animators;
}

std::vector<SkinnedMeshRenderer*> PlayerSetup::GetMeshChildSkinnedRenderers() const {
    std::vector<SkinnedMeshRenderer*> meshes;
    for (const Ref<Object>& avatar : avatarInstances) {
        meshes.push_back(&Ref(ModelOf(*avatar).Get<SkinController>())->GetSkinnedMeshRenderer());
    }
    return meshes;
}

void PlayerSetupSP::Describe(Type<PlayerSetupSP>& type) {
    type.Extends<PlayerSetup>();
}

// A later copy, such as one from a scene that is loaded again, destroys itself before it can
// create a second set of avatars.
void PlayerSetupSP::OnCreate() {
    if (Instance) return Owner().Destroy();
    Instance = this;
    Owner().KeepAcrossLoads();
    Initialize();
}

// The avatars outlive the menu scene, so they are hidden when a level replaces it. An additive
// load leaves the current scenes in place and changes nothing.
void PlayerSetupSP::OnSceneLoaded(const Scene& scene, LoadMode mode) {
    if (mode == LoadMode::Additive || !IsLevelScene(scene.Name())) return;
    for (const Ref<Object>& avatar : GetPlayerInstances()) avatar->SetActive(false);
}

void PlayerSetupMP::OnCreate() {
    if (Instance) return Owner().Destroy();
    Instance = this;
    Owner().KeepAcrossLoads();
}

// The values are held by the single-player object, which must therefore exist before this is
// called.
void PlayerSetupMP::SetWeight(Object& instance, int typeID) const {
    PlayerSetupSP::Instance->Shape(instance, typeID);
}

}
