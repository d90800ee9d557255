#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline world {

/// A balloon on a string (`balonekBum`, "balloon bang"). The cat pops it by leaping at it, or lets it fly away by
/// catching the string; one that flew away comes back after a while.
class balonekBum : public Component {
public:
    static void Describe(Type<balonekBum>& type);

    /// Pops it.
    void vybuchh();
    /// Lets it fly away.
    void uleti();

    /// The part that is seen, rises and hides.
    Ref<Object> skryt;
    /// The burst; may be absent.
    Ref<Object> vybuch;
    /// Flying away.
    bool leti = false;

private:
    void OnFrame() override;
    void hide();
    void Unhide();
    /// The balloon and its string are found by this tag.
    void Retag(std::string_view tag);
};

}
