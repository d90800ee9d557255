/*
 * Runs the menu's wardrobe: opening a category, stepping through its items, previewing them on the
 * cat, and buying or wearing the one on show. The table of categories drives it, tying each family
 * to its button slots, title, pose, zoom and action names. Arrows change `wardrobe.shown`, a copy
 * of the saved look; ShowLook dresses the menu cat from that copy, and CommitShown hands the open
 * category's item to Select. LoadShop fills the copy and creates the two cursors, so it has to run
 * before hats or glasses are browsed. EnterCategory therefore commits, loads and shows, in that
 * order, before it switches category.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "game/cat/avatar/costumes.h"
#include "game/cat/avatar/equipment.h"
#include "game/cat/avatar/player_setup.h"
#include "game/cat/avatar/skin_controller.h"
#include "game/commerce/fulfilment.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/texts/localization_manager.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_camera.h"
#include "services/purchases/purchases.h"

namespace game::inline menu {
namespace {

using namespace slot;

// The text that takes a price as its argument; RefreshPrice fills it in for the buttons.
constexpr int kPriceText = 8010;
constexpr int kGroupText = 311;
// LoadShop gives this group size to the hats' and the glasses' cursor alike.
constexpr int kGroupSize = 50;
/// How long the camera takes to lean in to the cat's neck, and back.
constexpr float kZoomSeconds = 0.7f;
// Zoom compares these two names with the camera's destination and also flies to them, so they must
// be the names the camera itself uses for its views.
constexpr std::string_view kNeckView = "Neck";
constexpr std::string_view kMainView = "Main";
/// How far the cat turns away to show the flag on its back.
constexpr float kFlagYaw = 150;

/// Sitting up without a pastime, which would hide the neck or the back behind a paw.
constexpr std::string_view kStill = "still";

/// A category of the wardrobe, and the names by which its buttons call the menu.
struct Category {
    Family family;
    // Picks the button slots, since a row's position in the table does not. Glasses stand in the
    // third row but are pair 3, so their buttons are slots 6 and 7.
    Pair pair;
    /// Its button in `tlacitka`, or `kCount` for those that are always in the wardrobe's panel.
    Slot button;
    // Number of the localized text that EnterCategory puts in the category label.
    int title;
    /// The pastime that the cat keeps to while it is open, so that the thing tried on can be seen; or the usual
    /// round of them.
    std::string_view pose;
    /// Whether the camera leans in to the neck.
    bool zoom;
    // Action names, which DescribeWardrobe binds to the menu's methods; a name left empty is not
    // bound.
    std::string_view enter, left, right, use, buy, price;
};

// clang-format off
constexpr std::array<Category, 9> kCategories{{
    {Family::Skin, Pair::Skin, kCount, 301, "", false,
     "choose", "left", "right", "chooseCat", "buy", "Fceceny1"},
    {Family::Hat, Pair::Hat, kHats, 302, "", false,
     "choose2", "left2", "right2", "chooseHat", "buyHat", "Fceceny2"},
    {Family::Glasses, Pair::Glasses, kGlasses, 303, kStill, true,
     "choose3", "left4", "right4", "chooseGlasses", "buyBrejle", "Fceceny3"},
    {Family::Flag, Pair::Flag, kFlags, 304, kStill, false,
     "choose4", "left5", "right5", "chooseFlag", "buyFlags", "Fceceny4"},
    {Family::Collar, Pair::Collar, kCollars, 305, kStill, true,
     "choose5", "left6", "right6", "chooseCollar", "buyCollar", "Fceceny5"},
    {Family::Pendant, Pair::Pendant, kPendants, 306, kStill, true,
     "choose6", "left7", "right7", "choosePendant", "buyPendant", "Fceceny6"},
    {Family::Clothes, Pair::Clothes, kClothes, 307, "", false,
     "vyberObleceni", "leftOblecek", "rightOblecek", "chooseClothes", "buyClothes", ""},
    {Family::Costume, Pair::Costume, kCostumes, 308, "", false,
     "ChooseCostumesCategory", "LeftCostume", "RightCostume", "ChooseCostume", "BuyCostume", ""},
    {Family::House, Pair::House, kCount, 313, "", false,
     "", "left3", "right3", "", "buyHouse", ""},
}};
// clang-format on

const Category& CategoryOf(Family family) {
    // The search result is used without a test for "not found", so a family needs its row in the
    // table before it is passed to anything that calls this.
    return *std::ranges::find(kCategories, family, &Category::family);
}

/// The collars' arrows visit collar 1 twice, as the free variant and then as the one for sale.
int CollarStop(const Look& look) {
    // Stop 0 is no collar, stop 1 the free collar 1, stop 2 the collar 1 for sale, and from there
    // on each collar sits one stop above its index: collar 2 is stop 3.
    if (look.collar == 0) return 0;
    if (look.collar == kCollarWithFreeVariant) return look.freeCollar ? 1 : 2;
    return look.collar + 1;
}

/// Moves a cursor on or back, or with no step leaves it where a jump of a group has put it.
int Step(AttachmentCursor& cursor, int step) {
    if (step > 0) return cursor.Right();
    if (step < 0) return cursor.Left();
    return cursor.AttachmentIndex();
}

// The inverse of CollarStop, and to be changed together with it: stop 1 gives collar 1 with the
// free flag, stop 2 collar 1 without it, stop 3 collar 2.
void FromCollarStop(Look& look, int stop) {
    look.freeCollar = stop == 1;
    look.collar = stop <= 1 ? stop : stop - 1;
}

}

void WardrobeScreen::Describe(Type<WardrobeScreen>& type) {
    // The strings are the names these members are described under, and they are independent of the
    // C++ names. What is tried on, the open category and the cursors are left out, being state
    // that the menu sets as it runs.
    type.Field("tlacitkaBuy", &WardrobeScreen::tlacitkaBuy)
        .Field("tlacitkaSipky", &WardrobeScreen::tlacitkaSipky)
        .Field("storeButton", &WardrobeScreen::storeButton)
        .Field("objNaRealShop", &WardrobeScreen::objNaRealShop)
        .Field("objNaRealShop2", &WardrobeScreen::objNaRealShop2)
        .Field("hatGroupLabel", &WardrobeScreen::hatGroupLabel)
        .Field("glassesGroupLabel", &WardrobeScreen::glassesGroupLabel)
        .Field("categoryLabel", &WardrobeScreen::categoryLabel)
        .Field("klipy", &WardrobeScreen::klipy)
        .Field("chooseBool", &WardrobeScreen::chooseBool)
        .Field("indexKocek", &WardrobeScreen::indexKocek);
}

void mainmenu::DescribeWardrobe(Type<mainmenu>& type) {
    type.Group(&mainmenu::wardrobe)
        .Method("vyberKocky", &mainmenu::vyberKocky)
        .Method("backShop", &mainmenu::backShop)
        .Method("nastavitZpet", &mainmenu::nastavitZpet)
        .Method("nastavitZpetShop", &mainmenu::nastavitZpetShop)
        .Method("LoadShop", &mainmenu::LoadShop)
        .Method("NextHatGroup", &mainmenu::NextHatGroup)
        .Method("NextGlassesGroup", &mainmenu::NextGlassesGroup)
        .Method("zahratzvuk", &mainmenu::zahratzvuk)
        .Method("Realbuy", &mainmenu::Realbuy);
    for (const Category& category : kCategories) {
        // Copied out of the row so that the actions below can capture it by value; they are called
        // long after this loop has ended.
        const Family family = category.family;
        const auto bind = [&](std::string_view name, std::function<void(mainmenu&)> action) {
            if (!name.empty()) type.Action(std::string(name), std::move(action));
        };
        // The coats are where the whole wardrobe opens.
        bind(category.enter, [=](mainmenu& menu) {
            // Coats go through choose, which shows the wardrobe's controls and then enters the
            // coats itself. The other families expect the wardrobe to be open already.
            if (family == Family::Skin) return menu.choose();
            menu.EnterCategory(family);
        });
        bind(category.left, [=](mainmenu& menu) { menu.Browse(family, -1); });
        bind(category.right, [=](mainmenu& menu) { menu.Browse(family, 1); });
        // Takes no family, because Wear commits whichever category is open.
        bind(category.use, [=](mainmenu& menu) { menu.Wear(); });
        bind(category.buy, [=](mainmenu& menu) { menu.BuyShown(family); });
        bind(category.price, [=](mainmenu& menu) { menu.RefreshPrice(family); });
    }
}

// The model is found through the animator, so what is worn goes on whichever cat `kockaAnimator`
// belongs to at the moment.
Object& mainmenu::MenuCat() const {
    return kockaAnimator->Owner();
}

int mainmenu::Count(Family family) const {
    Object& model = MenuCat();
    const SkinController& skin = *Ref(model.Get<SkinController>());
    Equipment& equipment = *Ref(model.Get<Equipment>());
    switch (family) {
        case Family::Skin: return static_cast<int>(skin.noveTextury.size());
        case Family::Hat: return static_cast<int>(equipment.Hats().size());
        case Family::Glasses: return static_cast<int>(equipment.Glasses().size());
        case Family::Flag: return static_cast<int>(equipment.flags.size());
        case Family::Collar: return static_cast<int>(equipment.collars.size());
        case Family::Pendant: return static_cast<int>(equipment.pendants.size());
        case Family::Clothes: return static_cast<int>(skin.TexturyOblecky.size());
        // One more than the list holds, because wearing no costume is a choice too. With 4
        // costumes the arrows have 5 stops.
        case Family::Costume: return static_cast<int>(Ref(model.Get<Costumes>())->costumes.size()) + 1;
        case Family::House: return static_cast<int>(house.kociciDomecky.size());
    }
    // Reached only by a value outside the enum; a count of 0 makes HasChoice false and leaves
    // Wrap's index as it was.
    return 0;
}

bool mainmenu::HasChoice(Family family) const {
    // With a count of 1 an arrow would come back to the same item, so the arrows and the
    // category's button stay hidden.
    return Count(family) > 1;
}

// Returns a reference so that Browse can write the new index through it. The house on show is kept
// in `house.index3`, not in the look, and so LoadShop does not reset it.
int& mainmenu::ShownIndex(Family family) {
    Look& look = wardrobe.shown;
    switch (family) {
        case Family::Skin: return look.skin;
        case Family::Hat: return look.hat;
        case Family::Glasses: return look.glasses;
        case Family::Flag: return look.flag;
        case Family::Collar: return look.collar;
        case Family::Pendant: return look.pendant;
        case Family::Clothes: return look.clothes;
        case Family::Costume: return look.costume;
        case Family::House: return house.index3;
    }
    return look.skin;
}

Item mainmenu::Shown(Family family) {
    // The free flag counts for collars alone. Collar 1 is two different items, and ownership and
    // price are asked for the one on show.
    return {family, ShownIndex(family), family == Family::Collar && wardrobe.shown.freeCollar};
}

void mainmenu::choose() {
    Dismiss(kWardrobeMarker);
    // Must be set before EnterCategory, since ShowLook and CheckIAPCat treat the wardrobe as
    // closed without it.
    wardrobe.chooseBool = true;
    ShowMainControls(false);
    // The motes in the sunlight would float between the camera and what is tried on.
    partikly->SetActive(false);
    Show({kLeftArrows, kRightArrows, kUseAndBuy, kWardrobeBack}, true);
    for (const Category& category : kCategories) {
        if (category.button != kCount) Show({category.button}, HasChoice(category.family));
    }
    EnterCategory(Family::Skin);
}

void mainmenu::EnterCategory(Family family) {
    // Has to come first: it commits the item of the category being left, which `wardrobe.category`
    // still names here, and then reloads the saved look. After the assignment below, the wrong
    // family would be committed.
    nastavitZpetShop();
    HideTooDear();
    // A flag is worn on the back.
    if (family == Family::Flag) TurnCat(kFlagYaw);
    // Turns the cat back when the flags are left. The test needs the old category, so it too
    // stands before the assignment.
    if (wardrobe.category == Family::Flag && family != Family::Flag) TurnCat(0);
    wardrobe.category = family;
    const Category& category = CategoryOf(family);
    // Hides the buttons of all categories, after which only this pair is shown again: both arrows
    // if there is a choice, and either Use or Buy through ShowUseOrBuy.
    for (const Ref<Object>& button : wardrobe.tlacitkaSipky) button->SetActive(false);
    for (const Ref<Object>& button : wardrobe.tlacitkaBuy) button->SetActive(false);
    for (const bool right : {false, true}) {
        wardrobe.tlacitkaSipky[PairSlot(category.pair, right)]->SetActive(HasChoice(family));
    }
    for (const Category& each : kCategories) {
        // A button missing from the menu, or one without a "Chosen" child, is passed over.
        if (each.button != kCount && tlacitka[each.button]) {
            if (Object* ring = tlacitka[each.button]->Find("Chosen")) ring->SetActive(each.family == family);
        }
    }
    // The coats have no button of their own in the table, so their mark is looked up under the
    // back button.
    if (Object* coat = tlacitka[kWardrobeBack] ? tlacitka[kWardrobeBack]->Find("Coat/Chosen") : nullptr) {
        coat->SetActive(family == Family::Skin);
    }
    wardrobe.categoryLabel->text = Localized(category.title);

    // What cannot be worn together comes off for good as soon as the other is looked at.
    if (family == Family::Clothes && wardrobe.shown.costume != Costumes::kNone) {
        // Select changes the selection, while `wardrobe.shown` was loaded earlier and would still
        // hold the costume; both have to be cleared. The clothes below are handled the same way.
        Select({Family::Costume, Costumes::kNone});
        wardrobe.shown.costume = Costumes::kNone;
    }
    if (family == Family::Costume && wardrobe.shown.clothes != 0) {
        Select({Family::Clothes, 0});
        wardrobe.shown.clothes = 0;
    }

    Pose(category.pose);
    Zoom(category.zoom);
    RefreshGroupLabels();
    // Runs after the clearing above, so that the cat is dressed without what has just come off.
    ShowLook();
    ShowUseOrBuy(family);
    RefreshPrice(family);
}

void mainmenu::Browse(Family family, int step) {
    HideTooDear();
    Look& look = wardrobe.shown;
    switch (family) {
        // The cursor holds the position and the look only receives its index. The cursor must
        // exist by now, which LoadShop sees to.
        case Family::Hat: look.hat = Step(*wardrobe.hatsCursor, step); break;
        case Family::Glasses: look.glasses = Step(*wardrobe.glassesCursor, step); break;
        case Family::Collar: {
            const int collars = Count(Family::Collar);
            // One stop more than there are collars, for collar 1's second visit. With 5 collar
            // indices, 0 to 4, there are 6 stops; right from stop 5 wraps to 0, and left from 0
            // goes to stop 5, which is collar 4.
            const int stops = collars > kCollarWithFreeVariant ? collars + 1 : collars;
            FromCollarStop(look, Wrap(CollarStop(look), step, 0, stops));
            break;
        }
        case Family::Pendant: BrowsePendants(step); break;
        case Family::House: BrowseHouses(step); break;
        // Wraps over Count indices starting from Nothing, the family's first index, so that
        // leaving either end comes in at the other.
        default: ShownIndex(family) = Wrap(ShownIndex(family), step, Nothing(family), Count(family));
    }
    RefreshGroupLabels();
    ShowLook();
    ShowUseOrBuy(family);
    RefreshPrice(family);
}

void mainmenu::BrowsePendants(int step) {
    Look& look = wardrobe.shown;
    // A pendant hangs on a collar: the first that the cat owns, or the free one.
    if (look.collar == 0 && HasChoice(Family::Collar)) {
        // The free collar is the fallback, and the loop replaces it with the lowest collar owned.
        // A cat that owns only collar 3 gets collar 3; one that owns none keeps the free collar 1.
        look.collar = kCollarWithFreeVariant;
        look.freeCollar = true;
        for (int collar = 1; collar < Count(Family::Collar); ++collar) {
            if (Owns({Family::Collar, collar})) {
                look.collar = collar;
                look.freeCollar = false;
                break;
            }
        }
    }
    look.pendant = Wrap(look.pendant, step, 0, Count(Family::Pendant));
    // Back at no pendant, the collar comes off again, but only if none is selected. A collar the
    // player had already chosen stays on.
    if (look.pendant == 0 && Selected(Family::Collar).index == 0) {
        look.collar = 0;
        look.freeCollar = false;
    }
}

void mainmenu::ShowLook() {
    // A copy, because the changes below are for the preview only. Were they made in
    // `wardrobe.shown`, looking at a hat would drop the costume from what is tried on.
    Look look = wardrobe.shown;
    // With the wardrobe closed the last category is still remembered, so the coats stand in for
    // it, and nothing is hidden from the saved look.
    const Family family = wardrobe.chooseBool ? wardrobe.category : Family::Skin;
    if (family == Family::Hat || family == Family::Clothes) look.costume = Costumes::kNone;
    if (family == Family::Costume && look.costume != Costumes::kNone) {
        look.hat = 0;
        look.clothes = 0;
    }
    Dress(MenuCat(), look);
    Ref(MenuCat().Get<Costumes>())->Set(look.costume);
}

void mainmenu::ShowUseOrBuy(Family family) {
    // Use and Buy exclude each other: the pair's first slot shows for an owned item, its second
    // for one not yet owned.
    const bool owned = Owns(Shown(family));
    const Pair pair = CategoryOf(family).pair;
    wardrobe.tlacitkaBuy[PairSlot(pair, false)]->SetActive(owned);
    wardrobe.tlacitkaBuy[PairSlot(pair, true)]->SetActive(!owned);
    CheckIAPCat();
}

void mainmenu::CheckIAPCat() {
    if (!wardrobe.storeButton) return;
    const FulfillManager* fulfilment = Get<FulfillManager>();
    const int coat = ShownIndex(Family::Skin);
    // The store sells only coats, so its button needs the wardrobe open at the coats, a coat not
    // yet owned and an entry for it in `CatName`. The length test comes before the index is used
    // on the next line.
    const bool forSale = wardrobe.chooseBool && wardrobe.category == Family::Skin && fulfilment &&
                         !Owns(Shown(Family::Skin)) && coat < std::ssize(fulfilment->CatName);
    if (forSale) wardrobe.storeButton->SetProduct(fulfilment->Nakup + fulfilment->CatName[coat]);
    // A coat that the store does not sell has only its price in coins.
    wardrobe.storeButton->Owner().SetActive(forSale && Use<Purchases>().Find(wardrobe.storeButton->productId));
}

// Brings the menu up to date and grants nothing itself. The coins are refreshed even if the
// wardrobe is closed; the rest concerns only the coats' page.
void mainmenu::Realbuy() {
    nastavCoiny();
    if (!wardrobe.chooseBool || wardrobe.category != Family::Skin) return;
    HideTooDear();
    ShowUseOrBuy(Family::Skin);
    PlaySound(MenuSound::Purchase);
}

void mainmenu::RefreshPrice(Family family) {
    const std::string price = Localized(kPriceText, Price(Shown(family)));
    // Writes one price to every button with a "Cena" child, whatever its category, so the text has
    // to be refreshed on each move to another item.
    for (const Ref<Object>& button : wardrobe.tlacitkaBuy) {
        if (Object* label = button->Find("Cena")) Ref(label->Get<Label>())->text = price;
    }
}

void mainmenu::BuyShown(Family family) {
    const Item item = Shown(family);
    // Too few coins shows the notice and leaves the buttons alone. A purchase and an item already
    // owned both go on to the refresh, so that Use replaces Buy, but only the purchase makes a
    // sound.
    switch (Buy(item)) {
        case Purchase::TooDear:
            PlaySound(MenuSound::TooDear);
            (family == Family::Skin ? wardrobe.objNaRealShop : wardrobe.objNaRealShop2)->SetActive(true);
            return;
        case Purchase::Bought: PlaySound(MenuSound::Purchase); break;
        case Purchase::AlreadyOwned: break;
    }
    nastavCoiny();
    ShowUseOrBuy(family);
}

void mainmenu::Wear() {
    // Must precede BackFromWardrobe, which clears `chooseBool`; CommitShown does nothing after
    // that, so the choice would be lost when nastavitZpet reloads the look.
    CommitShown();
    BackFromWardrobe();
    nastavitZpet();
}

void mainmenu::backShop() {
    CommitShown();
    BackFromWardrobe();
    nastavitZpet();
}

void mainmenu::BackFromWardrobe() {
    wardrobe.chooseBool = false;
    Show({kLeftArrows, kRightArrows, kUseAndBuy, kPrompt, kWardrobeBack}, false);
    for (const Category& category : kCategories) {
        if (category.button != kCount) Show({category.button}, false);
    }
    HideTooDear();
    if (wardrobe.storeButton) wardrobe.storeButton->Owner().SetActive(false);
    ShowMainControls(true);
    partikly->SetActive(true);
    PlaySound(MenuSound::Back);
    Pose("");
    // `wardrobe.category` is not reset on closing, so it still tells whether the cat was turned
    // for a flag.
    if (wardrobe.category == Family::Flag) TurnCat(0);
}

void mainmenu::HideTooDear() {
    wardrobe.objNaRealShop->SetActive(false);
    wardrobe.objNaRealShop2->SetActive(false);
}

void mainmenu::CommitShown() {
    // With the wardrobe closed there is no choice to commit, which makes the second call, by way
    // of nastavitZpet, harmless.
    if (!wardrobe.chooseBool) return;
    const Item item = Shown(wardrobe.category);
    // The collar that was put on for a pendant is worn along with it.
    if (item.family == Family::Pendant && item.index != 0 && Owns(item)) Select(Shown(Family::Collar));
    // Only the open category's item is selected; the other families keep what was selected before.
    // Houses are not part of the cat's look and are left out.
    if (item.family != Family::House) Select(item);
    Use<Store>().SetInt(keys::kCatType, wardrobe.indexKocek);
}

// Commits before loading, because LoadShop overwrites `wardrobe.shown` with the stored look.
void mainmenu::nastavitZpetShop() {
    CommitShown();
    LoadShop();
    ShowLook();
}

// Does the same as nastavitZpetShop and also brings the camera back from the neck.
void mainmenu::nastavitZpet() {
    CommitShown();
    Zoom(false);
    LoadShop();
    ShowLook();
}

void mainmenu::LoadShop() {
    wardrobe.shown = StoredLook(MenuCat());
    const auto place = [](std::optional<AttachmentCursor>& cursor, int count, int index) {
        // The cursor is made once, with the count of that moment; later calls only move it. A
        // count of 0 is raised to 1, so that the cursor has a place to stand on even without
        // items.
        if (!cursor) cursor.emplace(std::max(count, 1), kGroupSize, index);
        cursor->SetCurrentIndex(index);
    };
    place(wardrobe.hatsCursor, Count(Family::Hat), wardrobe.shown.hat);
    place(wardrobe.glassesCursor, Count(Family::Glasses), wardrobe.shown.glasses);
}

void mainmenu::NextHatGroup() {
    wardrobe.hatsCursor->NextGroup();
    wardrobe.shown.hat = wardrobe.hatsCursor->AttachmentIndex();
    // A step of 0 moves nothing: Browse reads the cursor where the jump left it, then refreshes
    // the labels, the cat, the buttons and the price.
    Browse(Family::Hat, 0);
}

void mainmenu::NextGlassesGroup() {
    wardrobe.glassesCursor->NextGroup();
    wardrobe.shown.glasses = wardrobe.glassesCursor->AttachmentIndex();
    Browse(Family::Glasses, 0);
}

void mainmenu::RefreshGroupLabels() {
    const auto refresh = [](const std::optional<AttachmentCursor>& cursor, const Ref<Label>& label) {
        if (!cursor || !label) return;
        // The label's parent is hidden when everything fits in one group. Group indices start at
        // 0, so the first is displayed as 1.
        if (Object* group = label->Owner().Parent()) group->SetActive(cursor->GroupCount() > 1);
        label->text = Localized(kGroupText, cursor->GroupIndex() + 1);
    };
    refresh(wardrobe.hatsCursor, wardrobe.hatGroupLabel);
    refresh(wardrobe.glassesCursor, wardrobe.glassesGroupLabel);
}

void mainmenu::vyberKocky() {
    nastavitZpetShop();
    // Read before ShowCatType, while `indexKocek` still names the cat being left, so that its
    // rotation can be handed on.
    const Quat turned = PlayerSetupSP::Instance->GetPlayerInstance(wardrobe.indexKocek).LocalRotation();
    const int types = PlayerSetup::kAvatarCount - 1;
    // Goes round the types from 1 upwards and never gives 0. With 3 types, 1 leads to 2, 2 to 3,
    // and 3 back to 1.
    ShowCatType(wardrobe.indexKocek % types + 1, turned);
    Use<Store>().SetInt(keys::kCatType, wardrobe.indexKocek);
    ShowLook();
    Zoom(false);
}

void mainmenu::zahratzvuk() {
    PlaySound(MenuSound::Purchase);
}

void mainmenu::PlaySound(MenuSound sound) {
    const Asset<Sound>& clip = wardrobe.klipy[static_cast<int>(sound)];
    // A sound without a clip is silent.
    if (clip) Ref(Owner().Get<AudioSource>())->PlayOneShot(clip);
}

void mainmenu::Zoom(bool in) {
    // Only the wardrobe's camera leans in, and the cat house's flights are not cut short.
    MenuCamera& camera = FlyingCamera();
    const std::string& now = camera.Destination();
    // An empty destination, the neck and the main view are the wardrobe's to change; with any
    // other the call does nothing.
    if (!now.empty() && now != kNeckView && now != kMainView) return;
    const std::string_view view = in ? kNeckView : kMainView;
    // Asking for the view the camera already has, or is on its way to, starts no new flight.
    if (now != view) camera.Fly({view}, kZoomSeconds);
}

}
