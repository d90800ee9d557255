/*
 * Keeps a marker hidden once it has been dismissed: the first dismissal writes the save key, and
 * the check at each later start reads it.
 */
#include "game/menu/hide_on_visit.h"

#include "engine/scene/type.h"
#include "game/foundation/save_keys.h"

namespace game::inline menu {

void HideOnVisit::Describe(Type<HideOnVisit>& type) {
    type.Field("visitKey", &HideOnVisit::visitKey).Method("Hide", &HideOnVisit::Hide);
}

void HideOnVisit::OnStart() {
    if (Use<Store>().Has(visitKey)) Owner().SetActive(false);
}

void HideOnVisit::Hide() {
    if (!Owner().IsActive() || Use<Store>().Has(visitKey)) return;
    Owner().SetActive(false);
    Use<Store>().SetInt(visitKey, 1);
}

}
