#pragma once

#include "game/quests/seeds/quest_seed_base.h"

/// The seeds that fire when the cat comes into their trigger.
namespace game::inline quests {

/// Fires as the cat enters.
class QuestSeed : public QuestSeedBase {
    void OnQualifiedEnter(Collider&) override { OnCompleted(); }
};

/// Fires as the cat enters, and may then set something off and disappear.
class QuestSeedTouch : public QuestSeedBase {
public:
    static void Describe(Type<QuestSeedTouch>& type);

protected:
    void Touch();

private:
    void OnQualifiedEnter(Collider&) override { Touch(); }

    Ref<Object> executeOnComplete;
    bool destroyObjectOnComplete = false;
};

/// The same, once the cat has stayed for a while without leaving.
class QuestSeedTouchDelayed : public QuestSeedTouch {
public:
    static void Describe(Type<QuestSeedTouchDelayed>& type);

private:
    void OnQualifiedEnter(Collider&) override;
    void OnQualifiedExit(Collider&) override { Stop(timer); }
    Routine TouchLater();

    float delay = 3;
    RoutineId timer{};
};

}
