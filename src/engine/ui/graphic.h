#pragma once

#include "engine/scene/component.h"

namespace engine::inline ui {

struct Brush;

/// Something that fills its object's widget. Those on one object are painted in the order in which they are written.
class Graphic : public Component {
public:
    virtual void Paint(const Brush& brush, Vec2 size) = 0;
    /// The size that it would like. `given` is zero on the axes that are not decided yet.
    virtual Vec2 NaturalSize(Vec2 given) = 0;

protected:
    /// Gives the object a widget if it has none.
    void OnCreate() override;
};

}
