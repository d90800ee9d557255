#pragma once

#include "game/quests/seeds/quest_seed_base.h"
#include "game/world/interfaces.h"

/// The seeds that fire when their object hits something. Speeds are relative, in metres a second.
namespace game::inline quests {

/// Fires a second after it meets something with `tagToCheck`; with no tag, at once on any contact.
class QuestSeedCollision : public QuestSeedBase {
public:
    static void Describe(Type<QuestSeedCollision>& type);

private:
    void OnQualifiedContact(const Contact& contact) override;

    /// Switches off what it has met.
    bool hideOnComplete = false;
};

/// Fires a second after it topples on to something with `tagToCheck`.
class QuestSeedKnock : public QuestSeedBase {
    void OnQualifiedContact(const Contact& contact) override;
};

/// Fires when it hits anything fast enough.
class QuestSeedDrop : public QuestSeedBase {
public:
    using QuestSeedBase::Describe;
    static void Describe(Type<QuestSeedDrop>& type);

protected:
    virtual void OnLanded() { OnCompleted(); }

    float velocityChangeRequired = 0.1f;

private:
    void OnQualifiedContact(const Contact& contact) override;
};

/// Fires at the speed at which pottery breaks.
class QuestSeedVase : public QuestSeedDrop {
public:
    QuestSeedVase() { velocityChangeRequired = 3; }
};

/// Fires after a fall from a table, or a blow as hard.
class QuestSeedMessFood : public QuestSeedDrop {
public:
    QuestSeedMessFood() { velocityChangeRequired = 3; }
};

/// Fires at the speed at which a screen cracks.
class QuestSeedDestroyMonitor : public QuestSeedDrop {
public:
    QuestSeedDestroyMonitor() { velocityChangeRequired = 1; }
};

/// Comes off its wall at the cat's touch, fires as it lands, and then lies still for good.
class QuestSeedWallImage : public QuestSeedDrop {
    void OnQualifiedEnter(Collider&) override;
    void OnLanded() override;
};

/// Comes loose at the cat's touch. As it lands it fires, and tells the other `IDroppable` of its object.
class QuestSeedDropKinematic : public QuestSeedDrop, public IDroppable {
public:
    QuestSeedDropKinematic() { velocityChangeRequired = 0.01f; }

    void OnDrop() override;

private:
    void OnQualifiedEnter(Collider&) override;
    void OnLanded() override;

    bool isDone = false;
};

}
