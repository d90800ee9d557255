#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {

/// Type of game: the object in every level that makes the single player's cat, or else wakes the match. In the holiday
/// level it also sets the weather and keeps the gifts coming.
class typhry : public Component {
public:
    static void Describe(Type<typhry>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    void CreatePlayer(const Object& avatar);
    void SetHolidayEffects();
    /// Little gift: drops one of the common gifts, and one of the rare ones.
    void darecek();
    void darecek2();
    void DropGift(int first, int last);

    /// The first is what a match needs, if the level has one.
    std::vector<Ref<Object>> obj;
    /// Gift: their templates.
    std::vector<Asset<Template>> darek;
    /// Its children are the places where gifts appear.
    Ref<Object> GrandChild;
    /// Effects, from the one that the weakest devices show to the one that only good ones do.
    std::vector<Ref<Object>> FX;
};

}
