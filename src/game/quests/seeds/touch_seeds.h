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

/// The same, but only for a cat that drops into it from high above, such as one that leaps down off a roof.
class QuestSeedLanding : public QuestSeedTouch {
public:
    static void Describe(Type<QuestSeedLanding>& type);

private:
    void OnQualifiedEnter(Collider& other) override;

    /// Metres a second: faster than a cat comes down from any jump off the ground.
    float fallingFaster = 5;
};

}
