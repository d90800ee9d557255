/*
 * Hides panels by timer or click, and shows a backdrop as its panels need it. The timed ones start
 * their count afresh in `OnEnable`, so that each showing gets its full time; the backdrop instead
 * looks at its panels every frame.
 */
#include "game/world/display/panels.h"

#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "game/foundation/component_lookup.h"

namespace game::inline world {
namespace {

constexpr float kPausedBelowScale = 0.1f;
constexpr float kPausedScale = 0.0001f;

}

void TimeHide::Describe(Type<TimeHide>& type) {
    type.Field("Timed", &TimeHide::timed).Field("nextHideObj", &TimeHide::nextHideObj).Method("Hide", &TimeHide::Hide);
}

void TimeHide::Hide() {
    // Ends a waiting `HideLater` too, so that hiding early does not put the pause back.
    StopRoutines();
    Owner().SetActive(false);
    if (nextHideObj) nextHideObj->SetActive(false);
}

void TimeHide::OnEnable() {
    wasPaused = Time().scale < kPausedBelowScale;
    if (wasPaused) Use<Clock>().scale = 1;
    Run(HideLater());
}

Routine TimeHide::HideLater() {
    co_await Seconds(timed);
    // This 0.0001 is below the 0.1 that `OnEnable` tests, so a showing that follows finds the game
    // paused again.
    if (wasPaused) Use<Clock>().scale = kPausedScale;
    Hide();
}

void HideAfterActive::Describe(Type<HideAfterActive>& type) {
    type.Field("time", &HideAfterActive::time).Method("Hide", &HideAfterActive::Hide);
}

void HideAfterActive::OnEnable() {
    // A call left over from the last showing would cut this one short.
    Cancel(&HideAfterActive::Hide);
    After(time, &HideAfterActive::Hide);
}

void HideAfterClick::Describe(Type<HideAfterClick>& type) {
    type.Field("hideObject", &HideAfterClick::hideObject);
}

void HideAfterClick::OnCreate() {
    Button* button = GetComponentSafe<Button>(Owner());
    if (!button) return;
    listening = button->clicked.Connect([this] {
        if (hideObject) hideObject->SetActive(false);
    });
}

void background::Describe(Type<background>& type) {
    type.Field("backgroundImage", &background::backgroundImage).Field("UI", &background::panels);
}

void background::OnFrame() {
    // Null entries are skipped, and with an empty list the backdrop is hidden.
    backgroundImage->SetActive(std::ranges::any_of(panels, [](Object* panel) { return panel && panel->IsActive(); }));
}

}
