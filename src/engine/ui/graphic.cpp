#include "engine/ui/graphic.h"

#include "engine/ui/widget.h"

namespace engine::inline ui {

void Graphic::OnCreate() {
    if (!Get<Widget>()) Owner().Add<Widget>();
}

}
