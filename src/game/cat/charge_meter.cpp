#include "game/cat/charge_meter.h"

#include "engine/ui/slider.h"
#include "engine/ui/widget.h"

namespace game::inline cat {

void ChargeMeter::OnLateFrame() {
    // A mere tap is over before the meter shows.
    constexpr float kLeastCharge = 0.09f;
    constexpr float kFadeRate = 8;
    const Ref slider = Get<Slider>();
    float& opacity = slider->GetWidget().opacity;
    opacity = MoveTowards(opacity, slider->value > kLeastCharge ? 1.0f : 0.0f, Time().delta * kFadeRate);
}

}
