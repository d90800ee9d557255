#include "game/world/holiday/candle_fire.h"

#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/scene/type.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "game/foundation/utilities.h"

namespace game::inline world {
namespace {

/// The tag of a flame that lights what it touches.
constexpr std::string_view kBurning = "svicka";
/// A wick takes a moment to catch.
constexpr float kCatchTime = 1;

}

void horeni::Describe(Type<horeni>& type) {
    type.Field("ohen", &horeni::ohen)
        .Field("kocka", &horeni::kocka)
        .Field("hori", &horeni::hori)
        .Method("fire", &horeni::fire);
}

void horeni::OnCreate() {
    if (ActiveSceneName() == kMenuScene) return;
    // Not every candle at once, so that a hundred of them do not all look for the cat in one frame.
    After(static_cast<float>(Utilities::RandomInt(0, 2)), &horeni::nacteni);
}

void horeni::nacteni() {
    if (!IsSinglePlayer() || kocka) return;
    if (Object* player = FindByTag("Player")) kocka = player->Get<kockaskript>();
}

void horeni::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag(kBurning)) After(kCatchTime, &horeni::fire);
}

void horeni::fire() {
    if (std::exchange(hori, true)) return;
    if (ohen) ohen->SetActive(true);
    if (kocka) kocka->odmenaVanoce();
}

}
