#pragma once

#include <map>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline audio {
class AudioSource;
}
namespace engine::inline ui {
class Label;
}
namespace game::inline foundation {
class UIPool;
}

namespace game::inline quests {

struct Quest;
class QuestSeedBase;
class UIItemQuest;

/// What the player sees of the quests: their list, the banner for one that is done, and the accept button.
class QuestUIController : public Component {
public:
    static void Describe(Type<QuestUIController>& type);

    /// Adds a row at the foot of the list.
    void Display(const Quest& quest);
    void UpdateScore(const Quest& quest);
    /// Shows the banner and plays the jingle.
    void OnComplete(const Quest& quest);

    /// Shows the accept button, and adds this seed to those that it accepts.
    void OnAlertStart(QuestSeedBase& questSeed);
    /// Hides the button, and forgets every offer.
    void OnAlertEnd();

private:
    void OnCreate() override;
    void OnFrame() override;
    /// Gives every row the size of the one that had to shrink most, so that the list reads as one.
    void MatchRows();
    void OnActepted();
    void HideBanner();

    /// The panel round the rows, hidden while there are none.
    Ref<Object> list;
    Ref<UIPool> uiPool;
    /// The rows take these in turn.
    std::vector<Color> palette{Color()};
    /// The banner.
    Ref<Object> completed;
    Ref<Label> completedObjective;
    Ref<AudioSource> jingle;
    /// The accept button.
    Ref<Object> exclamationMark;
    /// Names its key, where there is a keyboard.
    Ref<Object> keyHint;

    /// By the quest's id.
    std::map<int, Ref<UIItemQuest>> uiQuests;
    std::vector<Ref<QuestSeedBase>> offers;
    /// A row came since the rows were last matched.
    bool rowsToMatch = false;
};

}
