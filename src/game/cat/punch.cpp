/*
 * Turns the attack button into hits on the bodies ahead of the cat. A press on the move calls
 * HopPunch, which opens a short window in which CheckCollisions hits what it meets. A press at a
 * standstill charges the slider, and its release calls Pounce, which picks a target and leaves the
 * hit to a timer. Both ways fill `blow` first and end in Hit, which reads it.
 */
#include "game/cat/punch.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/cat/kockaskript.h"
#include "game/cat/stamina.h"
#include "game/foundation/controls/input_utils.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"

namespace game::inline cat {
namespace {

using State = CatMovement::CatMovementStates;

constexpr float kTiredCharge = 0.1f;
constexpr float kStrongCharge = 0.5f;
/// When the paws arrive.
constexpr float kQuickHitDelay = 0.35f;
constexpr float kStrongHitDelay = 0.1f;
constexpr float kWindowOpens = 0.1f;
constexpr float kWindowCloses = 0.3f;
constexpr float kPreyRadius = 1;

// Compares prefixes without regard to case: "Rat_02" counts, "ra" is too short. Letters are taken
// as unsigned because std::tolower is undefined for negative values other than EOF.
bool IsPreyName(std::string_view name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::any_of(std::array<std::string_view, 3>{"RAT", "GIANT", "araneae"}, [&](std::string_view prey) {
        return std::ranges::equal(name.substr(0, prey.size()), prey, {}, lower, lower);
    });
}

}

void Punch::Describe(Type<Punch>& type) {
    type.Field("animationClips", &Punch::animationClips)
        .Field("punchOnRunClip", &Punch::punchOnRunClip)
        .Field("punchDouble", &Punch::punchDouble)
        .Field("forceSlider", &Punch::forceSlider)
        .Field("stopOnPunch", &Punch::stopOnPunch)
        .Field("boostSpeed", &Punch::boostSpeed)
        .Field("clipNameToOverride", &Punch::clipNameToOverride)
        .Method("OnPunch", &Punch::OnPunch);
}

void Punch::OnStart() {
    // Outside a level `script` stays null, which makes OnFrame return at once.
    if (!GameController::Instance()->IsLevel()) return;
    script = Get<kockaskript>();
    // In a match, only this game's own cat punches; the others show the punches of theirs.
    if (!IsSinglePlayer() && !script->IsInMatch()) return SetEnabled(false);
    animator = Get<Animator>();
    catMovement = Get<CatMovement>();
    stamina = Get<Stamina>();
}

void Punch::OnPunchEnter() {
    // The animator's states can call this on a cat whose OnStart returned early, hence the check.
    if (catMovement) catMovement->IsInPunch = true;
}

void Punch::OnPunchExit() {
    if (catMovement) catMovement->IsInPunch = false;
}

void Punch::OnFrame() {
    if (!script || !script->IsInitialized()) return;
    // Comes before the button is read, as a new pounce would replace the target and the blow that
    // are due now.
    if (punchTimer.Done()) HitPounced();
    ReadButton();
    if (isCheckingCollisions) CheckCollisions();
}

void Punch::ReadButton() {
    if (catMovement->IsHeldStill()) {
        // Dropping the press here means that letting go later does not punch.
        catMovement->IsPunchPressed = canBoost = false;
        return SetCharge(0);
    }
    const bool standing = catMovement->CatState() == State::Idle;
    if (InputUtils::Attack.IsDown()) {
        canBoost = standing;
        catMovement->IsPunchPressed = true;
        if (!canBoost && stamina->CanPunch()) {
            HopPunch();
            stamina->OnPunchWhileMoving();
        }
    }
    if (canBoost && InputUtils::Attack.IsPressed()) {
        // At 1.2 a second a strong charge takes about 0.42 seconds and a full one 0.83. A tired
        // cat stays at 0.1, below a strong one.
        SetCharge(std::min(forceSlider->value + boostSpeed * Time().delta, stamina->CanPunch() ? 1 : kTiredCharge));
    }
    // A button that is hidden while it is held never goes up.
    if (InputUtils::Attack.IsPressed()) return;
    catMovement->IsPunchPressed = false;
    if (!std::exchange(canBoost, false)) return;
    // A cat that began to move while it charged hops instead. The charge is cleared only
    // afterwards, because Pounce reads it from the slider.
    standing ? Pounce() : HopPunch();
    stamina->OnPunchEnd();
    SetCharge(0);
}

void Punch::SetCharge(float value) {
    forceSlider->value = value;
    if (Image* fill = script->GetPunchButtonImage()) fill->fillAmount = value;
}

void Punch::HopPunch() {
    const float pace = catMovement->MovementSpeed();
    // A pace of 2 gives 4 forward, 3 up and a spin of 5.
    blow = {pace * (pace * 0.5f + 1), pace * 1.5f, pace * 2.5f};
    const State state = catMovement->CatState();
    if (state == State::Walk || state == State::Run) {
        const bool stops = StopsOnPunch();
        if (state == State::Run && !stops) animator->OverrideClip(clipNameToOverride, punchOnRunClip);
        const char* trigger = stops ? "PunchOnRunAndStop" : "PunchOnWalk";
        animator->SetTrigger(trigger);
        Owner().Send("NotifyPunch", std::string(trigger));
    }
    // The window opens in other states too, though only walking and running set a trigger.
    After(kWindowOpens, [this] { isCheckingCollisions = true; });
    After(kWindowCloses, &Punch::CloseHitWindow);
}

void Punch::CloseHitWindow() {
    isCheckingCollisions = false;
    // Prey is looked for again here, so the answer may differ from the one at the press. The stop
    // lasts from 0.17 to 0.27 seconds after the window closes.
    if (StopsOnPunch()) catMovement->ToIdle(0.17f, 0.27f);
}

void Punch::CheckCollisions() {
    for (const Ref<Body>& body : BodiesAhead(0.1f, 0.1f, 0.1f)) {
        // This runs on each frame of the 0.2 second window, and the mark lasts 0.3, so one hop
        // hits a body once.
        Punched& mark = body->Get<Punched>() ? *body->Get<Punched>() : body->Owner().Add<Punched>();
        if (mark.Is()) continue;
        mark.Mark();
        Hit(*body);
    }
}

void Punch::Pounce() {
    const float charge = forceSlider->value;
    // A charge of 0.5 gives 3 forward, 2.5 up and a spin of 3.5.
    blow = {4 * charge + 1, 3 * charge + 1, 5 * charge + 1};
    isBoosted = charge >= kStrongCharge;
    isBoosted ? PlayStanding(punchDouble) : QuickPunch();
    for (const Ref<Body>& body : BodiesAhead(0.2f, 0.05f, 0.15f)) {
        LogInfo("gonna run punch timer");
        // There is one target: each body found replaces the one before and restarts the timer.
        rigidbodyToPunch = body;
        punchTimer.Run(isBoosted ? kStrongHitDelay : kQuickHitDelay);
    }
    stamina->OnPunch(charge);
}

void Punch::QuickPunch() {
    // Set by hand because the animation starts only after the delay. If the cat is held still by
    // then, PlayStanding clears it again, as no state will be left to do so.
    catMovement->IsInPunch = true;
    After(CatMovement::kCrossFadeToDefaultStateDuration, [this] { PlayStanding(Use<Random>().Pick(animationClips)); });
}

void Punch::PlayStanding(const Asset<Clip>& clip) {
    if (catMovement->IsHeldStill()) return OnPunchExit();
    animator->OverrideClip(clipNameToOverride, clip);
    animator->SetTrigger("Punch");
    Owner().Send("NotifyPunch", std::string("Punch"));
}

void Punch::HitPounced() {
    // Stopped first, or the timer would still count as done on the next frame.
    punchTimer.Stop();
    const Ref<Body> body = std::exchange(rigidbodyToPunch, nullptr);
    if (!body) return;
    Hit(*body);
    // A full charge passes on 50, the weakest strong one 30.
    if (isBoosted) body->Owner().Send("PassBoostedBonus", static_cast<int>(blow.forwardForce * 10));
}

void Punch::Hit(Body& body) {
    body.Owner().Send("OnPunchApplied", punchSide);
    const Vec3 velocity = Owner().Forward() * blow.forwardForce + kUp * blow.verticalForce;
    const Vec3 torque = Owner().Right() * (blow.spin * blow.spin);
    // Replaces the body's velocity, so what it was doing before does not change how it flies off.
    body.SetVelocity(velocity);
    body.AddTorque(torque);
    const std::array<Value, 3> told{velocity, torque, body.Owner().Name()};
    Owner().Send("NotifyPunchToTarget", told);
}

bool Punch::IsPreyAround() const {
    const Filter filter{.layers = LayerMask::Only(Layer::Named("Prey")),
                        .triggers = true,
                        .accept = [](const Collider& other) { return IsPreyName(other.Owner().Name()); }};
    return !Use<Physics>().OverlapSphere(Owner().Position(), kPreyRadius, filter).empty();
}

std::vector<Ref<Body>> Punch::BodiesAhead(float ahead, float up, float radius) const {
    constexpr Vec3 kHalfLength{0, 0.1f, 0};
    const Vec3 center = Owner().Position() + kUp * up + Owner().Forward() * ahead;
    const Filter filter{.layers = LayerMask().Without(Layer::Named("People")), .triggers = true, .ignore = &Owner()};
    std::vector<Ref<Body>> bodies;
    for (const Collider* found :
         Use<Physics>().OverlapCapsule(center - kHalfLength, center + kHalfLength, radius, filter)) {
        // Colliders without a body are skipped. A body with several colliders can be listed more
        // than once, which the callers allow for.
        if (Body* body = found->AttachedBody()) bodies.emplace_back(body);
    }
    return bodies;
}

void PunchBehaviour::OnStateEnter(Animator& animator, const StateInfo&) {
    if (Punch* punch = animator.Get<Punch>()) punch->OnPunchEnter();
}

void PunchBehaviour::OnStateExit(Animator& animator, const StateInfo&) {
    if (Punch* punch = animator.Get<Punch>()) punch->OnPunchExit();
}

}
