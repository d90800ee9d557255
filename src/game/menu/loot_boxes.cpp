/*
 * Runs the loot box screen, from browsing the boxes to the show that plays when one is bought.
 * ShowLootBoxMenu hides the main screen's parts and moves the cat out of sight, and
 * HideLootBoxMenu undoes both. Buy takes the prizes from the box at once, then starts Open, which
 * animates the box and awaits Show for one prize after another. The coin display is held back
 * meanwhile and catches up prize by prize. The isOpening flag spans the whole routine, and the
 * screen's own controls are hidden until it ends.
 */
#include "game/menu/loot_boxes.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/cat/avatar/costumes.h"
#include "game/cat/avatar/dressing.h"
#include "game/cat/avatar/equipment.h"
#include "game/cat/avatar/player_setup.h"
#include "game/commerce/loot_box.h"
#include "game/foundation/texts/localization_manager.h"
#include "game/menu/main_menu.h"

namespace game::inline menu {
namespace {

constexpr int kPriceText = 8010;
constexpr int kBuyText = 8011;
constexpr int kCoinsWonText = 4010;

/// Out of the camera's sight.
constexpr Vec3 kAway{-1000, -1000, -1000};

// The show: the box shakes harder and harder, bursts open, and lifts each prize out to turn above it.
constexpr float kShakeSeconds = 1.3f;
constexpr float kShakeDegrees = 9;
constexpr float kLidSeconds = 0.3f;
constexpr float kLidOpenDegrees = -112;
// Counted from the start of the shaking, not from the opening of the lid.
constexpr float kBeforeFirstPrize = 2.5f;
constexpr float kPrizeSeconds = 5;
constexpr float kRiseSeconds = 0.45f;
/// Above the box's top.
constexpr float kPrizeHeight = 0.15f;
constexpr float kSpinDegreesPerSecond = 180;
/// Things to wear are made for a cat's head; shown on their own, they are shown larger.
constexpr float kItemScale = 2;
/// The cat in a prize turns more slowly than the prize would.
constexpr float kCatSpinDegreesPerSecond = 72;

// Fast at first and slow at the end: halfway through, at 0.5, it has already reached 0.75.
float EaseOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

/// Springs past the end and settles back.
float Overshoot(float t) {
    // The curve starts at 0 and ends at 1, with a peak of about 1.1 near t = 0.58. A lid that
    // opens to -112 degrees therefore swings to about -123 before it settles.
    constexpr float kBack = 1.7f;
    const float u = t - 1;
    return 1 + u * u * ((kBack + 1) * u + kBack);
}

}

void LootBoxManager::Describe(Type<LootBoxManager>& type) {
    type.Field("lootBoxesParent", &LootBoxManager::lootBoxesParent)
        .Field("uiRoot", &LootBoxManager::uiRoot)
        .Field("lootboxUIParent", &LootBoxManager::lootboxUIParent)
        .Field("openButton", &LootBoxManager::openButton)
        .Field("nameLabel", &LootBoxManager::nameLabel)
        .Field("priceLabel", &LootBoxManager::priceLabel)
        .Field("descriptionLabel", &LootBoxManager::descriptionLabel)
        .Field("lootLabel", &LootBoxManager::lootLabel)
        .Field("buyButton", &LootBoxManager::buyButton)
        .Field("shortOfCoins", &LootBoxManager::shortOfCoins)
        .Field("coinPreview", &LootBoxManager::coinPreview)
        .Method("ShowLootBoxMenu", &LootBoxManager::ShowLootBoxMenu)
        .Method("HideLootBoxMenu", &LootBoxManager::HideLootBoxMenu)
        .Method("Right", &LootBoxManager::Right)
        .Method("Left", &LootBoxManager::Left)
        .Method("Buy", &LootBoxManager::Buy)
        .Method("OnLanguageChange", &LootBoxManager::RefreshLootBox);
}

void LootBoxManager::OnCreate() {
    lootboxUIParent->SetActive(false);
    lootLabel->Owner().SetActive(false);
    // The pose is kept now so that ShowLootBoxMenu can bring the camera back to it, wherever it
    // has been moved since.
    if (const Object* camera = FindByTag("MainCamera")) {
        cameraPosition = camera->Position();
        cameraRotation = camera->Rotation();
    }
    // The scene names the boxes; a template on its own has none.
    if (!lootBoxesParent) return;
    for (Object* child : lootBoxesParent->Children()) {
        // A child without a LootBox is hidden like the rest but cannot be selected.
        if (LootBox* box = child->Get<LootBox>()) lootBoxes.emplace_back(box);
        child->SetActive(false);
    }
}

void LootBoxManager::ShowLootBoxMenu() {
    // Right and Left divide by the number of boxes, so the screen must not open without one.
    if (lootBoxes.empty()) return;
    mainmenu& menu = *FindComponent<mainmenu>();
    uiRoot->SetActive(false);
    openButton->SetActive(false);
    menu.SetRewardsActive(false);
    menu.DisplayAchievementsButton(false);
    lootboxUIParent->SetActive(true);
    if (Object* camera = FindByTag("MainCamera")) {
        camera->SetPosition(cameraPosition);
        camera->SetRotation(cameraRotation);
    }
    // The cat makes room for the box.
    for (const Ref<Object>& avatar : PlayerSetupSP::Instance->GetPlayerInstances()) {
        if (!avatar->IsActiveSelf()) continue;
        cat = avatar;
        catPosition = avatar->LocalPosition();
        catRotation = avatar->LocalRotation();
        // The cat is moved and not deactivated, so TryOn can bring it back just by setting its
        // position.
        avatar->SetLocalPosition(kAway);
    }
    RefreshLootBox();
}

void LootBoxManager::HideLootBoxMenu() {
    mainmenu& menu = *FindComponent<mainmenu>();
    uiRoot->SetActive(true);
    openButton->SetActive(true);
    menu.SetRewardsActive(true);
    menu.DisplayAchievementsButton(true);
    lootboxUIParent->SetActive(false);
    // The position is all that needs restoring here, because TakeOff has already put the rotation
    // back after a show.
    if (cat) cat->SetLocalPosition(catPosition);
    for (const Ref<LootBox>& box : lootBoxes) box->Owner().SetActive(false);
}

void LootBoxManager::Right() {
    lootBoxIndex = (lootBoxIndex + 1) % static_cast<int>(lootBoxes.size());
    RefreshLootBox();
}

void LootBoxManager::Left() {
    const int count = static_cast<int>(lootBoxes.size());
    // The count is added first because the remainder of a negative number is not positive in C++.
    // With 3 boxes, index 0 gives (0 + 3 - 1) % 3 = 2.
    lootBoxIndex = (lootBoxIndex + count - 1) % count;
    RefreshLootBox();
}

bool LootBoxManager::CanBuySelectedLootBox() const {
    return Coins() >= SelectedLootbox().price;
}

void LootBoxManager::RefreshLootBox() {
    // A change of language reaches it behind the main screen too, where no box must appear.
    if (lootBoxes.empty() || !lootboxUIParent->IsActiveSelf()) return;
    for (size_t i = 0; i < lootBoxes.size(); ++i) lootBoxes[i]->Owner().SetActive(static_cast<int>(i) == lootBoxIndex);
    const LootBox& box = SelectedLootbox();
    nameLabel->text = Localized(box.title);
    priceLabel->text = Localized(kPriceText, box.price);
    descriptionLabel->text = box.GetDescription();
    Ref(buyButton->Get<Label>())->text = Localized(kBuyText);
    buyButton->Owner().SetActive(CanBuySelectedLootBox());
    shortOfCoins->SetActive(!CanBuySelectedLootBox());
    FindComponent<mainmenu>()->nastavCoiny();
}

void LootBoxManager::Buy() {
    // A second purchase during the show would run two routines on the same lid, label and cat.
    if (isOpening) return;
    LootBox& box = SelectedLootbox();
    std::optional<std::vector<LootPrize>> prizes = box.Buy();
    // Without prizes there was no purchase, so the purse display and the box are left alone.
    if (!prizes) return;
    // The purse has them all already, but shows each coin prize as it comes out of the box.
    int coins = 0;
    for (const LootPrize& prize : *prizes) coins += prize.coins;
    FindComponent<mainmenu>()->HoldBackCoins(coins);
    // The routine goes on after this call returns, so it takes the prizes over instead of
    // referring to the local ones.
    Run(Open(box, std::move(*prizes)));
}

Routine LootBoxManager::Open(Ref<LootBox> box, std::vector<LootPrize> prizes) {
    isOpening = true;
    lootboxUIParent->SetActive(false);
    AudioSource& audio = *Get<AudioSource>();
    Object& model = *box->model;
    Object& lid = *box->lid;
    // Each frame's pose is worked out from these two rotations and not from the frame before, so
    // the shaking and the lid cannot drift.
    const Quat rest = model.LocalRotation();
    const Quat closed = lid.LocalRotation();

    audio.PlayTake(box->shakeSound);
    for (float t = 0; t < kShakeSeconds; t += Time().delta) {
        // Grows from 0 towards 1: at 0.65 of the 1.3 seconds it is 0.5, which limits the roll to
        // 4.5 degrees.
        const float strength = t / kShakeSeconds;
        const float roll = std::sin(t * 38) * kShakeDegrees * strength;
        // The lower half of the wave is cut off, so the box hops up and never sinks into the
        // floor. At half the roll's frequency, there is one hop for every two swings.
        const float hop = std::max(0.0f, std::sin(t * 19)) * 0.012f * strength;
        model.SetLocalRotation(rest * FromEuler({0, 0, roll}));
        model.SetLocalPosition({0, hop, 0});
        co_await NextFrame();
    }
    model.SetLocalRotation(rest);
    // The model's resting place is taken to be its parent's origin; a model placed elsewhere would
    // jump there.
    model.SetLocalPosition({0, 0, 0});

    audio.PlayTake(box->burstSound);
    if (Object* burst = Instantiate(box->coinEffectPrefab, {.parent = &model})) {
        burst->SetLocalPosition(lid.LocalPosition());
    }
    for (float t = 0; t < kLidSeconds; t += Time().delta) {
        lid.SetLocalRotation(closed * FromEuler({kLidOpenDegrees * Overshoot(t / kLidSeconds), 0, 0}));
        co_await NextFrame();
    }
    // The loop ends at whatever frame passes the time, so the exact final angle is set here.
    lid.SetLocalRotation(closed * FromEuler({kLidOpenDegrees, 0, 0}));
    // What is left of the wait: 2.5 - 1.3 - 0.3 = 0.9 seconds.
    co_await Seconds(kBeforeFirstPrize - kShakeSeconds - kLidSeconds);

    int coinsToShow = 0;
    for (const LootPrize& prize : prizes) coinsToShow += prize.coins;
    for (const LootPrize& prize : prizes) {
        // The prize about to be shown no longer counts as held back. With prizes of 30 and 20
        // coins, Buy holds back 50, the first prize lowers that to 20 and the second to 0.
        coinsToShow -= prize.coins;
        if (prize.coins > 0) FindComponent<mainmenu>()->HoldBackCoins(coinsToShow);
        // Show refers to the box and the prize without copying them, which holds because this
        // routine keeps both while it waits.
        co_await Show(*box, prize);
    }

    for (float t = 0; t < kLidSeconds; t += Time().delta) {
        lid.SetLocalRotation(closed * FromEuler({kLidOpenDegrees * (1 - EaseOut(t / kLidSeconds)), 0, 0}));
        co_await NextFrame();
    }
    lid.SetLocalRotation(closed);
    // The controls must be back before RefreshLootBox runs, since it returns at once while they
    // are hidden.
    lootboxUIParent->SetActive(true);
    isOpening = false;
    RefreshLootBox();
}

Routine LootBoxManager::Show(LootBox& box, const LootPrize& prize) {
    lootLabel->text =
        prize.type == ItemType::Coins ? Localized(kCoinsWonText, prize.coins) : Localized(TypeText(prize.type));
    lootLabel->Owner().SetActive(true);
    Get<AudioSource>()->PlayTake(box.grantItemSound);

    Object& model = *box.model;
    // From within the box, up past its open lid.
    const Vec3 inside{model.Position().x, box.lid->Position().y - 0.04f, model.Position().z};
    const Vec3 above = inside + Vec3(0, kPrizeHeight, 0);
    Ref<Object> preview = CreateItemPreview(prize);
    // Coins have their own effect, which also serves for other prizes when the box lists none.
    const Asset<Template>& effect = prize.type == ItemType::Coins || box.effectPrefabs.empty()
                                        ? box.coinEffectPrefab
                                        : Use<Random>().Pick(box.effectPrefabs);
    Ref<Object> glints = Instantiate(effect, {.parent = &model, .position = above});

    // A prize is shown in one way or the other: CreateItemPreview gives nothing for clothes and
    // costumes, and TryOn refuses everything else.
    const bool onCat = TryOn(prize);
    // Growth is applied to the preview's own scale, so the enlargement given to things to wear is
    // kept.
    const Vec3 size = preview ? preview->LocalScale() : Vec3(1);
    for (float t = 0; t < kPrizeSeconds; t += Time().delta) {
        if (preview) {
            // Held at 1 once the rise is over, so for the rest of the 5 seconds the prize only
            // turns.
            const float rise = EaseOut(std::min(1.0f, t / kRiseSeconds));
            preview->SetPosition(glm::mix(inside, above, rise));
            // Overshoot starts at 0, and the lower limit keeps the scale from ever being zero.
            preview->SetLocalScale(size * std::max(0.05f, Overshoot(rise)));
            preview->SetRotation(AngleAxis(t * kSpinDegreesPerSecond, kUp));
        }
        // At 72 degrees a second for 5 seconds the cat makes one full turn and ends about where it
        // began.
        if (onCat) cat->SetLocalRotation(catRotation * AngleAxis(t * kCatSpinDegreesPerSecond, kUp));
        co_await NextFrame();
    }
    if (onCat) TakeOff();
    lootLabel->Owner().SetActive(false);
    if (preview) preview->Destroy();
    if (glints) glints->Destroy();
}

bool LootBoxManager::TryOn(const LootPrize& prize) {
    if (prize.type != ItemType::Clothes && prize.type != ItemType::Costume) return false;
    Object* model = PlayerSetupSP::Instance->GetActivePlayerForMenu();
    // Nothing has been changed yet at this point, so on false the caller has nothing to take off.
    if (!cat || !model) return false;
    // The changes below go into a local copy of the look.
    Look look = StoredLook(*model);
    // What cannot be worn with the prize comes off for the show, as it would in the wardrobe.
    if (prize.type == ItemType::Clothes) {
        look.clothes = prize.index;
        look.costume = Costumes::kNone;
    } else {
        look.costume = prize.index;
        look.hat = look.clothes = 0;
    }
    Dress(*model, look);
    Ref(model->Get<Costumes>())->Set(look.costume);
    cat->SetLocalPosition(catPosition);
    return true;
}

void LootBoxManager::TakeOff() {
    Object& model = *PlayerSetupSP::Instance->GetActivePlayerForMenu();
    Dress(model);
    DressCostume(model);
    // The turn is undone along with the move, because HideLootBoxMenu restores no rotation.
    cat->SetLocal(kAway, catRotation, cat->LocalScale());
}

Object* LootBoxManager::CreateItemPreview(const LootPrize& prize) const {
    if (prize.type == ItemType::Coins) return Instantiate(coinPreview);
    // This local hides the member of the same name: it is the model that wears the equipment, not
    // the avatar that is moved about.
    Object* cat = PlayerSetupSP::Instance->GetActivePlayerForMenu();
    Equipment* equipment = cat ? cat->Get<Equipment>() : nullptr;
    if (!equipment) return nullptr;
    const Equipment::Items* items = nullptr;
    switch (prize.type) {
        case ItemType::Hat: items = &equipment->Hats(); break;
        case ItemType::Glasses: items = &equipment->Glasses(); break;
        case ItemType::Flag: items = &equipment->flags; break;
        case ItemType::Collar: items = &equipment->collars; break;
        default: return nullptr;
    }
    // An index past the end, or an empty place in the list, gives no preview; Show then goes on
    // with just the label and the effect.
    if (prize.index >= static_cast<int>(items->size()) || !items->at(prize.index)) return nullptr;
    const Object& source = *items->at(prize.index);
    Object& clone = Instantiate(source);
    clone.SetParent(nullptr);
    // Without a parent the clone no longer inherits any scale, so it takes the source's overall
    // scale, doubled.
    clone.SetLocalScale(source.Scale() * kItemScale);
    // The source may be a thing the cat is not wearing, and so inactive, which the clone would
    // otherwise copy.
    clone.SetActive(true);
    return &clone;
}

}
