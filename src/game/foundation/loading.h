#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace engine::inline scene {
struct LoadProgress;
}

namespace game::inline foundation {

/// Shows the boot scene for a while, and then loads the scene after it while a bar fills.
class Loading : public Component {
public:
    static void Describe(Type<Loading>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void BeginLoad();

    Ref<Image> loadingUI;
    std::shared_ptr<const LoadProgress> async;
};

/// Tells the player if the save was damaged or is not being kept. It outlasts the boot scene until it is dismissed.
class SaveNotice : public Component {
public:
    static void Describe(Type<SaveNotice>& type);

    void Dismiss() { Owner().Destroy(); }

private:
    void OnStart() override;

    /// A window that waits to be answered.
    Ref<Object> damaged;
    /// A note that goes by itself after `unsavedSeconds`.
    Ref<Object> unsaved;
    float unsavedSeconds = 16;
};

}
