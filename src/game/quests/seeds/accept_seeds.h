#pragma once

#include "game/quests/seeds/quest_seed_base.h"

/// The seeds that fire some time after the player has pressed the accept button in their trigger.
namespace game::inline quests {

/// Offers its quest while the cat is inside, until it is accepted.
class QuestSeedOffer : public QuestSeedBase {
public:
    bool IsWaiting() const override { return !isAccepted && QuestSeedBase::IsWaiting(); }
    void OnAccepted(float delay) final;

protected:
    void OnQualifiedEnter(Collider& other) override;
    void OnQualifiedExit(Collider& other) override;
    /// What accepting sets going.
    virtual void Begin(float delay) { OnCompleted(delay); }

    bool isAccepted = false;
};

/// The cat scratches, and nothing else happens.
class QuestSeedScratching : public QuestSeedOffer {};

/// Sets off its own object.
class QuestSeedOpenWater : public QuestSeedOffer {
    void Begin(float delay) override;
};

/// Sets off other objects, and takes a time of its own.
class QuestSeed2Accept : public QuestSeedOffer {
public:
    static void Describe(Type<QuestSeed2Accept>& type);

private:
    void Begin(float delay) override;

    float onAcceptedDelay = 5;
    float executeOnCompleteDelay = 0;
    std::vector<Ref<Object>> executeOnAccept;
};

/// Opens things. It is offered only to a cat that holds the key.
class QuestSeedOpen : public QuestSeedOffer {
public:
    static void Describe(Type<QuestSeedOpen>& type);

    bool IsWaiting() const override;

private:
    void Begin(float delay) override;

    std::string keyRequired;
    std::vector<Ref<Object>> executeOnAccept;
};

/// Plays an instrument, which falls silent if the cat leaves early.
class QuestSeedPlayInstrument : public QuestSeedOffer {
public:
    static void Describe(Type<QuestSeedPlayInstrument>& type);

private:
    void OnStart() override;
    void OnQualifiedExit(Collider& other) override;
    void Begin(float delay) override;

    float executeOnCompleteDelay = 0;
    /// From the start on, only the instrument: the last of them that can be set off.
    std::vector<Ref<Object>> executeOnAccept;
};

/// Puts the cat aboard a ride. Its quest counts once, but the ride is offered again whenever it stands free, so that
/// a cat can always climb back on.
class QuestSeedVehicle : public QuestSeedOffer {
public:
    static void Describe(Type<QuestSeedVehicle>& type);

    bool IsWaiting() const override;

private:
    bool Listens() const override { return IsReady(); }
    void OnQualifiedEnter(Collider& other) override;
    /// A cat let off a ride may land within the trigger, and is offered it again there.
    void OnQualifiedStay(Collider& other) override { OnQualifiedEnter(other); }
    void OnQualifiedExit(Collider& other) override;
    void Begin(float delay) override;

    std::vector<Ref<Object>> executesOnAccept;
    float timeRequiredToComplete = 5;
    Ref<Object> rider;
};

}
