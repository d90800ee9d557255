#pragma once

#include "engine/scene/component.h"
#include "game/quests/quests_data.h"

namespace game::inline quests {

class QuestCondition;

/// Turns one deed done to its object into one quest event, once, in a single-player game. Its kinds say which deed.
class QuestSeedBase : public Component {
public:
    static void Describe(Type<QuestSeedBase>& type);
    /// For the kinds that have no fields of their own.
    template <class Kind>
    static void Describe(Type<Kind>& type) {
        type.template Extends<QuestSeedBase>();
    }

    std::string_view GetQuestName() const { return NameOf(callback); }
    /// Whether its deed could be begun now.
    virtual bool IsWaiting() const { return CanFire(); }
    /// The player has taken up its offer, and the cat will be busy for `delay` seconds.
    virtual void OnAccepted(float /*delay*/) {}

    void OnTriggerEnter(Collider& other) final;
    void OnTriggerStay(Collider& other) final;
    void OnTriggerLeave(Collider& other) final;
    void OnContact(const Contact& contact) final;

protected:
    void OnStart() override;

    // These tell only of colliders that have `tagToCheck`, and only while it can fire.
    virtual void OnQualifiedEnter(Collider&) {}
    virtual void OnQualifiedStay(Collider&) {}
    virtual void OnQualifiedExit(Collider&) {}
    /// A contact with anything but the player, even after it has fired.
    virtual void OnQualifiedContact(const Contact&) {}
    /// Whether the cat's comings and goings reach the kind: by default only until it fires.
    virtual bool Listens() const { return CanFire(); }
    /// Armed, and its condition met, whether or not it has fired.
    bool IsReady() const;

    /// Fires, unless it has already.
    void OnCompleted();
    void OnCompleted(float delay) { Run(OnCompleted_late(delay)); }

    std::string tagToCheck = "Player";

private:
    void Initialize();
    Routine OnCompleted_late(float delay);
    bool CanFire() const;
    bool Qualifies(const Collider& other) const;

    QuestsData::ActivityQuestTypes callback{};
    Ref<QuestCondition> questCondition;
    /// It has not fired.
    bool isActive = true;
    bool isInitialized = false;
};

}
