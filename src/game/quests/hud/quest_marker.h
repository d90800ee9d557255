#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline quests {

class QuestSeedBase;

/// Shows where a quest can be accepted, for as long as the seed on its object has one that is worth accepting.
class QuestMarker : public Component {
public:
    static void Describe(Type<QuestMarker>& type);

    // The sign makes way for the cat, and for the camera behind it.
    void OnTriggerEnter(Collider& other) override { ShowSign(other, false); }
    void OnTriggerLeave(Collider& other) override { ShowSign(other, true); }

private:
    void OnStart() override;
    void OnFrame() override;
    bool IsWanted() const;
    void ShowSign(const Collider& visitor, bool show);

    /// All that is seen of it, and the part of that which bobs.
    Ref<Object> look;
    Ref<Object> sign;
    Ref<QuestSeedBase> seed;
    Vec3 signRest{0};
};

}
