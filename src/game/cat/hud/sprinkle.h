#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// Throws copies of a small image from its object each time that is shown: sparkles, or confetti.
class Sprinkle : public Component {
public:
    static void Describe(Type<Sprinkle>& type);

private:
    struct Scrap {
        Ref<Object> object;
        Vec2 velocity;
        float spin = 0;
        float life = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Fly(Scrap& scrap, float deltaTime) const;

    /// What is copied. It is kept switched off.
    Ref<Object> piece;
    int count = 12;
    /// The ranges of the direction, in degrees anticlockwise from the right; of the speed; and of the time to live.
    Vec2 angle{0, 360};
    Vec2 speed{200, 400};
    Vec2 life{0.5f, 0.8f};
    float gravity = 0;
    float drag = 3;
    /// Whether they flip over as paper does.
    bool flutter = false;
    std::vector<Color> palette;
    std::vector<Scrap> scraps;
};

}
