#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// Holds an item's model for just as long as its object is shown, so that a wardrobe of hundreds costs one model.
class AttachmentLoader : public Component {
public:
    static void Describe(Type<AttachmentLoader>& type);

    bool HasReference() const { return !reference.empty(); }
    void Check() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// A template's path. As an `Asset` it would be loaded with the avatar, and never let go.
    std::string reference;
    Ref<Object> instance;
};

}
