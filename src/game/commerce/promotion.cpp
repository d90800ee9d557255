/*
 * Cycles through the panels in `poutac`, keeping in the save which were tapped and which came
 * last. OnCreate picks the first panel and schedules ShowAd; ShowAd shows it and schedules
 * NextReklama, which hides it, moves Index on and calls ShowAd again. ForgetTapped empties the
 * entries of tapped panels and Kontrola steps Index past those gaps. OnDisable destroys the owner,
 * so a promotion once switched off does not return.
 */
#include "game/commerce/promotion.h"

#include "engine/input/input.h"
#include "engine/scene/settings.h"
#include "engine/scene/type.h"
#include "game/commerce/advertising.h"
#include "game/foundation/save_keys.h"
#include "services/links/links.h"

namespace game::inline commerce {
namespace {

constexpr float kPanelSeconds = 7;
constexpr float kFirstShow = 0.2f;
constexpr float kSettle = 1;

// The save key that holds 1 once this panel has been tapped: "vypnout0" for the first.
std::string Tap(int panel) {
    return "vypnout" + std::to_string(panel);
}

Store& Save() {
    return Use<Store>();
}

}

void Poutac::Describe(Type<Poutac>& type) {
    type.Field("poutac", &Poutac::poutac)
        .Field("amazon", &Poutac::amazon)
        .Field("tizen", &Poutac::tizen)
        .Field("automatika", &Poutac::automatika)
        .Field("WIGO", &Poutac::WIGO)
        .Method("ShowAd", &Poutac::ShowAd)
        .Method("NextReklama", &Poutac::NextReklama)
        .Method("Odkliknuto", &Poutac::Odkliknuto)
        .Method("invisible", &Poutac::invisible)
        .Method("Kontrola", &Poutac::Kontrola)
        .Method("poutacRandom", &Poutac::poutacRandom);
}

void Poutac::OnCreate() {
    if (AdsOff()) return Owner().Destroy();
    ID_hry = Use<Settings>().Read<AdSettings>("ads").promotionStoreIds;
    // There may be more ids than panels, but an empty id anywhere in the list fails the check,
    // even one beyond the last panel.
    const bool everyPanelHasAnId = !poutac.empty() && ID_hry.size() >= poutac.size() &&
                                   std::ranges::none_of(ID_hry, [](const std::string& id) { return id.empty(); });
    // Without its store ids a panel would lead nowhere, so there is no promotion at all.
    if (!everyPanelHasAnId) return Owner().Destroy();
    // PocetPoutacu is still 0 here. NextReklama counts the panels itself, so with `automatika` it
    // can begin later without the setup below.
    if (amazon || automatika) return;

    // "Update" becomes 1 on the first pass, so later starts keep the tap marks and indexes that
    // are cleared below.
    reset = Save().GetInt("Update") == 0;
    if (reset) {
        Save().SetInt("Update", 1);
        Save().Delete("Updatet");
    }
    PocetPoutacu = static_cast<int>(poutac.size());
    if (reset) {
        for (int panel = 0; panel < PocetPoutacu; ++panel) Save().SetInt(Tap(panel), 0);
        for (const char* key : {"poutac", "index", "indexNahoda"}) Save().SetInt(key, 0);
    }
    cislo = Tapped();
    if (cislo == PocetPoutacu) return Owner().SetActive(false);
    After(kSettle, &Poutac::poutacRandom);
    // poutacRandom sets this key one second into a run. Until then a start begins at panel 0;
    // afterwards each start goes one past the saved index, so with three panels a saved 2 leads to
    // 0.
    if (Save().GetInt(keys::kPromotion) == 1) {
        const int random = Save().GetInt("indexNahoda");
        Index2 = random >= 2 ? 0 : random + 1;
        Save().SetInt("indexNahoda", Index2);
        // A stored index that is no panel's counts as the first.
        const int stored = Save().GetInt("index");
        Index = stored < 0 || stored + 1 >= PocetPoutacu ? 0 : stored + 1;
    } else {
        Index = 0;
    }
    Save().SetInt("index", Index);
    // This has to come before Kontrola, which knows a tapped panel only by its empty entry.
    ForgetTapped();
    Kontrola();
    After(kFirstShow, &Poutac::ShowAd);
}

int Poutac::Tapped() const {
    int tapped = 0;
    for (int panel = 0; panel < PocetPoutacu; ++panel) tapped += Save().GetInt(Tap(panel)) == 1 ? 1 : 0;
    return tapped;
}

void Poutac::ForgetTapped() {
    for (int panel = 0; panel < PocetPoutacu; ++panel) {
        if (Save().GetInt(Tap(panel)) == 1) poutac[panel] = nullptr;
    }
}

void Poutac::Kontrola() {
    for (int panel = 0; panel < PocetPoutacu; ++panel) {
        // One upward pass clears a whole run of gaps: with entries 1 and 2 empty, Index goes from
        // 1 to 2 to 3. If it then wraps to 0 and that entry is empty too, ShowAd calls again.
        if (!poutac[panel] && panel == Index) ++Index;
    }
    if (Index >= PocetPoutacu) Index = 0;
    Save().SetInt("index", Index);
}

void Poutac::ShowAd() {
    if (AdsOff()) return;
    // The pending change is dropped first, so a panel reached by the back key gets its full seven
    // seconds and no second timer runs beside it.
    Cancel(&Poutac::NextReklama);
    After(kPanelSeconds, &Poutac::NextReklama);
    // Each pass moves past the tapped panels; as many passes as there are panels find one, if any is left.
    for (int pass = 0; pass <= PocetPoutacu; ++pass) {
        if (Index < PocetPoutacu && poutac[Index]) {
            poutac[Index]->SetActive(true);
            if (WIGO) WIGO->SetActive(false);
            return;
        }
        Kontrola();
    }
    Owner().SetActive(false);
}

void Poutac::Hide(int panel) const {
    if (panel >= 0 && panel < PocetPoutacu && poutac[panel]) poutac[panel]->SetActive(false);
}

void Poutac::NextReklama() {
    if (amazon) return;
    Cancel(&Poutac::NextReklama);
    cislo = 0;
    PocetPoutacu = static_cast<int>(poutac.size());
    // The panel is hidden before ForgetTapped runs, since that may empty the very entry through
    // which it is reached.
    Hide(Index);
    cislo = Tapped();
    if (cislo == PocetPoutacu) return Owner().SetActive(false);
    const int next = Save().GetInt("index") + 1;
    Index = next < 0 || next >= PocetPoutacu ? 0 : next;
    Save().SetInt("index", Index);
    ForgetTapped();
    Kontrola();
    ShowAd();
}

void Poutac::OnFrame() {
    // Also where nothing was shown at the start: the back key is what sets the panels going then.
    if (Use<Input>().Down(Key::Escape) && !poutac.empty()) NextReklama();
}

void Poutac::Odkliknuto() {
    // OnCreate made sure that there is an id for each panel, so this bound on Index covers ID_hry
    // as well.
    if (Index < 0 || Index >= PocetPoutacu) return;
    After(kSettle, &Poutac::invisible);
    Use<Links>().Open((tizen ? "tizenstore://ProductDetail/" : "market://details?id=") + ID_hry[Index]);
    // Only the mark is set here; the entry itself is emptied by ForgetTapped when the next panel
    // is chosen or at a later start.
    Save().SetInt(Tap(Index), 1);
}

void Poutac::invisible() {
    Cancel(&Poutac::invisible);
    Cancel(&Poutac::NextReklama);
    Owner().SetActive(false);
}

void Poutac::poutacRandom() {
    Save().SetInt(keys::kPromotion, 1);
}

void Poutac::OnDisable() {
    // The menu's screens come back here, whichever path closed the promotion.
    if (WIGO) WIGO->SetActive(true);
    Cancel(&Poutac::NextReklama);
    Owner().Destroy();
}

}
