/*
 * Gives other code the on-screen controls set in the scene, hides the key hints on Android at the
 * start, and switches swiping into the look pad when asked.
 */
#include "game/foundation/controls/touch_canvas_helper.h"

#include "engine/scene/type.h"
#include "game/foundation/controls/screen_pad.h"
#include "services/device/device.h"

namespace game::inline foundation {

void TouchCanvasHelper::Describe(Type<TouchCanvasHelper>& type) {
    type.Field("ovladani2pass", &TouchCanvasHelper::ovladani2pass)
        .Field("tlacitka2pass", &TouchCanvasHelper::tlacitka2pass)
        .Field("attackButton", &TouchCanvasHelper::attackButton)
        .Field("keyHints", &TouchCanvasHelper::keyHints)
        .Method("TouchPadSwipe", &TouchCanvasHelper::TouchPadSwipe);
}

void TouchCanvasHelper::OnStart() {
    for (const Ref<Object>& hint : keyHints) hint->SetActive(!Use<Device>().isAndroid);
}

Object* TouchCanvasHelper::GetOvladaniAt(int index) const {
    // An index outside the list gives null, so the caller must check the result.
    return index >= 0 && index < std::ssize(ovladani2pass) ? ovladani2pass[index].Get() : nullptr;
}

void TouchCanvasHelper::TouchPadSwipe(bool value) {
    // Inactive pads are included, so that a pad hidden now has the right setting when it is shown.
    for (ScreenPad* pad : Owner().GetAllInChildren<ScreenPad>(Include::Inactive)) {
        if (pad->axesName == "FreeLookTouchPad") pad->swipeIn = value;
    }
}

}
