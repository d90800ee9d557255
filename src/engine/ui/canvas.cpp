#include "engine/ui/canvas.h"

#include "engine/scene/type.h"
#include "engine/ui/ui.h"

namespace engine::inline ui {

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("order", &Canvas::order)
        .Field("steersGame", &Canvas::steersGame)
        .Field("opacity", &Canvas::opacity)
        .Field("modal", &Canvas::modal);
}

void Canvas::OnEnable() {
    Use<Ui>().Add(*this);
}

void Canvas::OnDisable() {
    Use<Ui>().Remove(*this);
}

}
