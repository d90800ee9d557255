#pragma once

#include "game/quests/seeds/quest_seed_base.h"
#include "game/world/interfaces.h"

/// The seeds that sit on creatures.
namespace game::inline quests {

/// Fires when the cat punches within its trigger, and kills its creature.
class QuestSeedCatchMice : public QuestSeedBase {
protected:
    bool destroyOnCatch = true;

private:
    void OnQualifiedStay(Collider&) override;
};

/// The same, for prey that may be left lying.
class QuestSeedCatchPrey : public QuestSeedCatchMice {
public:
    static void Describe(Type<QuestSeedCatchPrey>& type);
};

/// Fires when its creature dies, whoever killed it.
class QuestSeedKill : public QuestSeedBase, public IKillable {
public:
    void OnDead(bool) override { OnCompleted(); }
};

}
