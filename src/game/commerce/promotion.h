#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline commerce {

/// The game's own promotion over the menu: one panel at a time for another of the maker's games, the next every seven
/// seconds or at the back key, and a tapped one opens that game's store page and is never shown again. Which comes
/// first turns from one start to the next. It runs only once every panel has a store id in the settings, and never once
/// ads are off.
class Poutac : public Component {
public:
    static void Describe(Type<Poutac>& type);

    void ShowAd();
    void NextReklama();
    /// A panel's tap.
    void Odkliknuto();
    void invisible();
    void Kontrola();
    void poutacRandom();

    /// The panels, in the order of the store ids of `settings/ads.yaml`.
    std::vector<Ref<Object>> poutac;
    bool amazon = false;
    bool tizen = false;
    bool automatika = false;
    /// The menu's own screens, which step aside while a panel shows.
    Ref<Object> WIGO;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    int Tapped() const;
    void ForgetTapped();
    void Hide(int panel) const;

    std::vector<std::string> ID_hry;
    int Index = 0;
    int Index2 = 0;
    int PocetPoutacu = 0;
    bool reset = false;
    int cislo = 0;
};

}
