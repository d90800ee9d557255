#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// Opens a scene over the present one, and closes it again, also on Escape.
class Loadscene : public Component {
public:
    static void Describe(Type<Loadscene>& type);

    void LoadScene();
    void UnloadScene();

private:
    void OnFrame() override;

    std::string LoadSceneName;
    std::string UnloadSceneName;
};

/// Hides the menu while the coin shop lies over it.
class AdditiveSceneHelper : public Component {
public:
    static void Describe(Type<AdditiveSceneHelper>& type);

private:
    void OnSceneLoaded(const Scene& scene, LoadMode mode) override;
    void OnSceneUnloaded(const Scene& scene) override;
    void Switch(bool shown);

    std::vector<Ref<Object>> objects2Hide;
    /// The menu's own shop. While it is open, those objects are left as it has set them.
    Ref<Object> RealShop;
};

}
