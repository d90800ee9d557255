/*
 * Moves one row of the field upwards with a single symbol in one of its lanes. `SetImage` fills
 * the row and `Play` sends it off; physics steps raise it until it passes the end height, where a
 * symbol not yet caught counts as a miss and the row returns to its start. `OnScore` handles a
 * catch: it starts a burst, sends a copy to the score and hides the symbol shortly after.
 */
#include "game/dance/ui_row_controller.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/dance/symbols_catching.h"
#include "game/dance/ui_fly.h"
#include "game/dance/ui_fx.h"

namespace game::inline dance {
namespace {

// Seconds after a catch.
constexpr float kFlightDelay = 0.1f;
constexpr float kHideDelay = 0.2f;

}

void UIRowController::Describe(Type<UIRowController>& type) {
    type.Field("images", &UIRowController::images)
        .Field("halo", &UIRowController::halo)
        .Field("iconFlyDestination", &UIRowController::iconFlyDestination)
        .Field("symbolsCatching", &UIRowController::symbolsCatching)
        .Field("animationEndPositionY", &UIRowController::animationEndPositionY);
}

void UIRowController::OnCreate() {
    anchoredPositionDefault = Get<Widget>()->offset;
}

float UIRowController::Height() const {
    return Get<Widget>()->offset.y;
}

Image* UIRowController::GetActiveImage() const {
    const auto shown = std::ranges::find_if(images, [](const auto& image) { return image->Owner().IsActiveSelf(); });
    return shown == images.end() ? nullptr : shown->Get();
}

void UIRowController::SetImage(const Asset<Sprite>& sprite, int spriteID, int lane) {
    // Also cancels a hiding still due from the last catch, which would otherwise blank the new
    // symbol.
    Hide();
    Image& image = *images.at(lane);
    image.sprite = sprite;
    image.Owner().SetActive(true);
    halo->offset = image.Get<Widget>()->offset;
    symbolID = spriteID;
    isVisible = true;
}

void UIRowController::Play(float unitsPerSecond) {
    speed = unitsPerSecond;
    isRising = true;
}

void UIRowController::Hide() {
    Cancel(&UIRowController::Hide);
    for (const auto& image : images) image->Owner().SetActive(false);
    isVisible = false;
}

void UIRowController::Highlight(bool value) {
    halo->Owner().SetActive(value);
}

void UIRowController::OnScore(const Asset<Template>& fx) {
    // The row must still show an image here, because `GetActiveImage` gives null for an empty one.
    Object& symbol = GetActiveImage()->Owner();
    Object& burst = *Instantiate(fx, {.parent = Owner().Parent()});
    // The burst lies beside the row, not in it, so both offsets add up: a row at (0, 200) with a
    // symbol at (150, 0) puts it at (150, 200).
    burst.Get<Widget>()->offset = Get<Widget>()->offset + symbol.Get<Widget>()->offset;
    burst.Get<UIFx>()->Play();

    Object& copy = Instantiate(symbol, {.parent = &Owner()});
    // `UIFly` plays the `UIFx` on the copy's first child, so the effect has to hang below the
    // copy.
    Instantiate(fx, {.parent = &copy});
    copy.Add<UIFly>().Initialize(*iconFlyDestination, kFlightDelay, *symbolsCatching);

    // Cleared at once, though the image stays for another 0.2 seconds: a row that reaches the end
    // in that time must not count as a miss.
    isVisible = false;
    After(kHideDelay, &UIRowController::Hide);
}

void UIRowController::OnPhysicsStep() {
    if (!isRising) return;
    Vec2& offset = Get<Widget>()->offset;
    offset.y += Time().delta * speed;
    if (offset.y <= animationEndPositionY) return;
    isRising = false;
    // Has to come before `Hide`, which clears `isVisible`.
    if (isVisible) symbolsCatching->OnFail();
    Hide();
    offset = anchoredPositionDefault;
}

void UIRowController::OnFrame() {
    // Frames fall between physics steps, and without this the rise would judder.
    const float ahead = isRising ? speed * Clock::kPhysicsStep * Time().PhysicsLag() : 0;
    // Only the drawn position runs ahead. The offset stays as the physics step left it, so
    // `Height` and the end test do not depend on the frame rate.
    Owner().SetLocalPosition(kUp * ahead);
}

}
