#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline animation {
class Animator;
struct AnimatorController;
}

namespace engine::inline render {
class SkinnedMeshRenderer;
}

namespace game::inline cat {

/// Builds the avatar once in each of its weights. The copies are kept switched off, for the menu to show and for the
/// levels to copy.
class PlayerSetup : public Component {
public:
    /// A body's build: the index of its avatar, and the stored cat type.
    enum class Weight { non, Default, Low, Big, Medium };
    static constexpr int kAvatarCount = 5;

    static void Describe(Type<PlayerSetup>& type);
    /// The numbers between the brackets and commas of "[10, 0.5]". What is not a number is skipped.
    static std::vector<float> GetFloatsFromString(std::string_view text);

    /// Gives an avatar the body, the collar and the costumes of a weight.
    void Shape(Object& avatar, int weight) const;

    bool IsInitialized() const { return !avatarInstances.empty(); }
    const std::vector<Ref<Object>>& GetPlayerInstances() const { return avatarInstances; }
    Object& GetPlayerInstance(int weight) const { return *avatarInstances.at(weight); }
    /// The animated model of the first avatar that is shown, if any is.
    Object* GetActivePlayerForMenu() const;
    /// One for each avatar.
    std::vector<Animator*> GetMainAnimators() const;
    std::vector<SkinnedMeshRenderer*> GetMeshChildSkinnedRenderers() const;

    /// The controllers for the levels and for the menu.
    const Asset<AnimatorController>& GetMainAnimator() const { return mainAnimator; }
    const Asset<AnimatorController>& GetMenuAnimator() const { return menuAnimator; }

protected:
    void Initialize();

private:
    void PrepareData(const std::string& dataPath);

    bool isUsingBlendshapes = true;
    std::string dataPathCat = "Plugins/Cat/Avatars/Blendshapes";
    std::string dataPathDog = "Plugins/Dog/Avatars/Blendshapes";
    std::string menuAnimatorPath_Cat = "Plugins/Cat/Animators/cu_cat_anim–menu";
    std::string menuAnimatorPath_Dog = "Plugins/Dog/Animators/cu_puppy_anim–menu";

    std::vector<Ref<Object>> avatarInstances;
    Asset<AnimatorController> mainAnimator;
    Asset<AnimatorController> menuAnimator;
    /// The blend shapes' values for each weight; none for one whose text is missing.
    std::vector<std::vector<float>> data;
};

/// The builder that lives on the game controller's object.
class PlayerSetupSP : public PlayerSetup {
public:
    static void Describe(Type<PlayerSetupSP>& type);

    static inline Ref<PlayerSetupSP> Instance;

private:
    void OnCreate() override;
    void OnSceneLoaded(const Scene& scene, LoadMode mode) override;
};

/// Reshapes networked cats, which are all made from one template, to their players' weights.
class PlayerSetupMP : public Component {
public:
    void SetWeight(Object& instance, int typeID) const;

    static inline Ref<PlayerSetupMP> Instance;

private:
    void OnCreate() override;
};

}
