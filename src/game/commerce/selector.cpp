/*
 * Runs a ring of shop items that the player turns to choose a pack. SelectorEditor places the
 * items once, and SelectorManager takes over its list and camera, then handles dragging, turning
 * and keys each frame. They meet in IndexSelected: input changes it, UpdateValues wraps it,
 * refreshes the texts and the purchase button and sets `pressed`, and Turn then eases the ring
 * round until it arrives. hideTutorial watches the same index to know when its hint has done its
 * work.
 */
#include "game/commerce/selector.h"

#include <cmath>

#include "engine/core/log.h"

#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "game/commerce/fulfilment.h"
#include "game/commerce/shop.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/texts/localization_manager.h"

namespace game::inline commerce {
namespace {

constexpr int kCoinsText = 206;
constexpr int kNoAdsText = 8006;
constexpr float kRefreshPeriod = 1;
constexpr float kCoinLineDelay = 0.5f;
constexpr float kArrived = 0.05f;
/// A press that moves less than this, squared, is a tap.
constexpr float kTap = 1e-10f;
/// The items turn to face the middle, and then this much further, to show their best side.
constexpr float kFacing = 90;
constexpr int kHintAfter = 3;

float Yaw(const Object& object) {
    return ToEuler(object.LocalRotation()).y;
}

void SetYaw(Object& object, float degrees) {
    object.SetLocalRotation(FromEuler({0, degrees, 0}));
}

int Wrap(int index, int count) {
    // The inner remainder may be negative, so count is added before the second one: with 5 items,
    // -1 gives 4 and 5 gives 0. An empty ring gives 0 instead of dividing by zero.
    return count == 0 ? 0 : ((index % count) + count) % count;
}

}

void ItemsManager::Describe(Type<ItemsManager>& type) {
    type.Field("value", &ItemsManager::value)
        .Field("NakupAvailableAtLvl", &ItemsManager::NakupAvailableAtLvl)
        .Field("ID", &ItemsManager::ID)
        .Field("CustomAnimation", &ItemsManager::CustomAnimation);
}

void SelectorEditor::Describe(Type<SelectorEditor>& type) {
    type.Field("MenuCamera", &SelectorEditor::MenuCamera)
        .Field("CameraOffset", &SelectorEditor::CameraOffset)
        .Field("CameraPosition", &SelectorEditor::CameraPosition)
        .Field("CameraRotation", &SelectorEditor::CameraRotation)
        .Field("Radius", &SelectorEditor::Radius);
}

void SelectorEditor::Touchable(Object& item) {
    // An item that brings a collider of its own keeps it.
    if (item.GetInChildren<Collider>()) return;
    // A trigger round all that it shows, so that a tap finds it.
    Bounds shown;
    // The box is described in the item's own space, so each part's world bounds are brought there
    // before they are joined.
    const Mat4 toItem = glm::inverse(item.Matrix());
    for (MeshRenderer* part : item.GetAllInChildren<MeshRenderer>()) shown.Add(part->WorldBounds().Transformed(toItem));
    if (shown.IsEmpty()) return;
    BoxCollider& box = item.Add<BoxCollider>();
    box.trigger = true;
    box.center = shown.Center();
    box.size = shown.Size();
    box.Reshape();
}

void SelectorEditor::Arrange() {
    Items.clear();
    // Only direct children count, and their order is the order that IndexSelected runs through.
    for (Object* child : Owner().Children()) {
        if (child->Get<ItemsManager>()) Items.emplace_back(child);
    }
    if (Items.empty()) return;
    // Whole degrees: seven items stand 51 apart, and the 3 left over widen the gap between last
    // and first. SelectorManager::OnStart works out the same figure, and the two have to agree or
    // the ring stops beside its items.
    angle = static_cast<float>(360 / static_cast<int>(Items.size()));
    for (size_t i = 0; i < Items.size(); ++i) {
        const float radians = glm::radians(angle * static_cast<float>(i));
        // Item 0 lies along +x and the rest follow towards +z: of four, item 1 is at (0, 0,
        // Radius).
        Items[i]->SetLocalPosition(Radius * Vec3(std::cos(radians), 0, std::sin(radians)));
        // LookAt sets the whole orientation, so the extra turn has to come after it.
        Items[i]->LookAt(Owner().Position());
        Items[i]->Rotate(kUp, kFacing);
        Touchable(*Items[i]);
    }
    if (!MenuCamera) return;
    Object& camera = MenuCamera->Owner();
    // Only the height follows the owner; x and z are positions in the world.
    camera.SetPosition({CameraOffset + CameraPosition.x, Owner().Position().y + CameraPosition.y, CameraPosition.z});
    camera.SetRotation(FromEuler(Vec3(0, -90, 0) + CameraRotation));
}

void SelectorManager::Describe(Type<SelectorManager>& type) {
    type.Field("PurchaseButton", &SelectorManager::PurchaseButton)
        .Field("SelectionSpeed", &SelectorManager::SelectionSpeed)
        .Field("DragSpeed", &SelectorManager::DragSpeed)
        .Field("RotationItem", &SelectorManager::RotationItem)
        .Field("FirstItem", &SelectorManager::FirstItem)
        .Field("RotateItem", &SelectorManager::RotateItem)
        .Field("RotationVector", &SelectorManager::RotationVector)
        .Field("AnimToPlay", &SelectorManager::AnimToPlay)
        .Field("IndexSelected", &SelectorManager::IndexSelected)
        .Method("UpdateValues", &SelectorManager::UpdateValues)
        .Method("UpdateValue", &SelectorManager::UpdateValue)
        .Method("Pressed", &SelectorManager::Pressed)
        .Method("Action", &SelectorManager::Action);
}

void SelectorManager::OnStart() {
    SelectorEditor* layout = Get<SelectorEditor>();
    if (layout) {
        // The layout runs here because the items, their angle and the camera are needed at once;
        // after that it is switched off.
        layout->Arrange();
        Items = layout->Items;
        cam = layout->MenuCamera;
        layout->SetEnabled(false);
    }
    if (!Items.empty()) angle = static_cast<float>(360 / Count());
    Object* name = FindObject("TextItemSelected");
    if (name && name->Get<Label>()) {
        TextSelectedName = name->Get<Label>();
        if (Object* total = FindObject("TotalCoins")) TextTotalCoins = total->Get<Label>();
        UpdateValues();
        // UpdateValues has just asked for a turn. That is withdrawn, since the ring is set
        // straight to its first item below.
        pressed = false;
    } else {
        Report("TextGUI not found");
    }
    // FirstItem counts from 1: with items 60 degrees apart, a FirstItem of 3 gives a yaw of 120
    // and index 2.
    SetYaw(Owner(), angle * static_cast<float>(FirstItem - 1));
    IndexSelected = Wrap(FirstItem - 1, Count());
}

void SelectorManager::OnEnable() {
    if (!PurchaseButton) PurchaseButton = Get<CoinShopPurchaseButton>();
    if (PurchaseButton) Repeat(kRefreshPeriod, kRefreshPeriod, &SelectorManager::UpdateValues);
}

void SelectorManager::OnDisable() {
    Cancel(&SelectorManager::UpdateValues);
}

ItemsManager* SelectorManager::Current() const {
    // The index is used unchecked, so whatever changes IndexSelected has to wrap it before this is
    // called.
    return Items.empty() || !Items[IndexSelected] ? nullptr : Items[IndexSelected]->Get<ItemsManager>();
}

void SelectorManager::OnFrame() {
    if (Items.empty()) return;
    // Drag comes before Turn, so a release starts the ring moving in the same frame.
    Drag();
    Turn();
    if (RotateItem) SpinCurrent();
    const Input& input = Use<Input>();
    if (input.Down(Key::Left) || input.Down(Key::Down)) Pressed(false);
    if (input.Down(Key::Right) || input.Down(Key::Up)) Pressed(true);
}

void SelectorManager::Drag() {
    const Pointer& pointer = Use<Input>().PrimaryPointer();
    if (pointer.down) {
        // A press on a button is the button's.
        if (Use<Ui>().WidgetAt(pointer.position)) return MouseStartPos.reset();
        MouseStartPos = pointer.position;
        startYaw = Yaw(Owner());
        Deltamouse = Vec2(0);
    }
    // Empty when the press began on a widget, so the rest of that press does not move the ring.
    if (!MouseStartPos) return;
    if (pointer.held) {
        Deltamouse = *MouseStartPos - pointer.position;
        // Measured from where the press began, not added up frame by frame. With a DragSpeed of
        // 0.5, a pull of 40 to the left adds 20 degrees to the starting yaw.
        SetYaw(Owner(), startYaw + Deltamouse.x * DragSpeed);
    } else if (pointer.up) {
        Release(pointer.position);
        MouseStartPos.reset();
    }
}

void SelectorManager::Release(Vec2 pointer) {
    // Deltamouse is zeroed at the press, so one released before any held frame counts as a tap.
    if (glm::dot(Deltamouse, Deltamouse) < kTap) {
        const Camera* camera = cam ? cam.Get() : Camera::Main();
        if (!camera) return;
        const Camera::Sight sight = camera->ScreenToRay(pointer);
        // Triggers are included because the boxes that Touchable adds are triggers.
        const auto hit = Use<Physics>().Raycast(sight.origin, sight.direction, 100, {.triggers = true});
        if (!hit) return;
        const Object& touched = hit->collider->Owner();
        for (int i = 0; i < Count(); ++i) {
            // The collider may sit on a part deep inside the item, so the test is for belonging to
            // it, not for being it.
            if (!Items[i] || !touched.IsWithin(*Items[i])) continue;
            // A tap on the item already chosen plays its animation; a tap on another one chooses
            // it.
            if (i == IndexSelected) {
                Action();
                UpdateValues();
                continue;
            }
            IndexSelected = i;
            UpdateValues();
            return;
        }
        return;
    }
    // Halfway between two goes to the even one, as rounding does by default.
    IndexSelected = Wrap(static_cast<int>(std::nearbyint(Yaw(Owner()) / angle)), Count());
    // With six items 60 degrees apart, a yaw of -70 rounds to -1 and wraps to 5, whose target of
    // 300 degrees is the nearest stop.
    UpdateValues();
}

void SelectorManager::Turn() {
    // While the pointer is held, Drag sets the yaw, and turning as well would pull against it.
    if (!pressed || Use<Input>().PrimaryPointer().held) return;
    const float target = angle * static_cast<float>(IndexSelected);
    const Quat goal = FromEuler({0, target, 0});
    // Slerp takes the shorter way round, so going from the last item to the first does not unwind
    // the ring. Each step is a share of what is left, which slows the end, and the clamp keeps a
    // long frame from overshooting.
    Owner().SetLocalRotation(glm::slerp(Owner().LocalRotation(), goal, Clamp01(Time().delta * SelectionSpeed)));
    // The remainder lies between -180 and 180, so a yaw of -60 counts as having reached a target
    // of 300.
    const float left = std::abs(std::remainder(Yaw(Owner()) - target, 360.0f));
    if (left < kArrived) {
        Owner().SetLocalRotation(goal);
        pressed = false;
    }
}

void SelectorManager::SpinCurrent() {
    Object* item = Items[IndexSelected].Get();
    // The axis is carried along by the parent's rotation, so it keeps its place relative to the
    // ring. A RotationItem of 5 turns the item 50 degrees a second at any frame rate.
    if (item) item->Rotate(Normalized(item->Parent()->Rotation() * RotationVector), RotationItem * Time().delta * 10);
}

void SelectorManager::Pressed(bool right) {
    // This may leave the range by one at either end; UpdateValues wraps it.
    IndexSelected += right ? 1 : -1;
    UpdateValues();
}

void SelectorManager::UpdateValues() {
    // Set before the early return below, so the ring turns even if the chosen entry has no item.
    pressed = true;
    IndexSelected = Wrap(IndexSelected, Count());
    const ItemsManager* current = Current();
    if (!current) return;
    const std::string coins = Localized(kCoinsText);
    if (TextSelectedName) {
        TextSelectedName->text = std::to_string(current->value) + " " + coins;
        if (!AdsOff()) TextSelectedName->text += " + " + Localized(kNoAdsText);
    }
    if (TextTotalCoins) TextTotalCoins->text = std::to_string(Coins()) + " " + coins;
    UpdateTextIAP();
}

void SelectorManager::UpdateTextIAP() {
    // The store here is open before any scene, so the pack's price is there at once; waiting a refresh for it would
    // leave the button without a product for its first second.
    if (!PurchaseButton) return;
    const ItemsManager* current = Current();
    // The product id is the two joined: an ID of "pack" with level 3 asks for "pack3".
    if (current) PurchaseButton->SetProduct(current->ID + std::to_string(current->NakupAvailableAtLvl));
}

Routine SelectorManager::UpdateValue() {
    co_await Seconds(kCoinLineDelay);
    if (TextTotalCoins) TextTotalCoins->text = std::to_string(Coins()) + " " + Localized(kCoinsText);
    // This also stops a turn that is still under way.
    pressed = false;
}

void SelectorManager::Action() {
    const ItemsManager* current = Current();
    ClipPlayer* clips = current ? current->Get<ClipPlayer>() : nullptr;
    if (!clips) return;
    // An item's own clip goes before the shared one and is blended in more slowly.
    current->CustomAnimation.empty() ? clips->CrossFade(AnimToPlay, 0.05f)
                                     : clips->CrossFade(current->CustomAnimation, 0.2f);
}

void hideTutorial::Describe(Type<hideTutorial>& type) {
    type.Field("selectorManager", &hideTutorial::selectorManager);
}

void hideTutorial::OnStart() {
    if (Use<Store>().GetInt("Tutorial") == 1) Owner().SetActive(false);
}

void hideTutorial::OnFrame() {
    // Only the first manager in the list is watched. The hint goes at index 4 or above, which one
    // step back from the first of six items also reaches, since it wraps to 5.
    if (selectorManager.empty() || !selectorManager[0] || selectorManager[0]->IndexSelected <= kHintAfter) return;
    Use<Store>().SetInt("Tutorial", 1);
    Owner().SetActive(false);
}

}
