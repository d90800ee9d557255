#include "tools/routes/pilot.h"

#include "engine/physics/character_controller.h"
#include "game/cat/kockaskript.h"
#include "game/cat/movement/cat_movement.h"
#include "game/foundation/game_controller.h"
#include "game/world/rides/flight_controller.h"
#include "tools/driver/targets.h"

namespace tools::inline routes {
namespace {

constexpr float kLongestLoad = 20;
/// It steers for the first spot that is further than this, which rounds the grid's corners.
constexpr float kLookAhead = 0.13f;
constexpr float kBrakingDistance = 0.08f;
/// A lean that turns the cat and hardly moves it.
constexpr float kTurningLean = 0.05f;
/// A cat that is further than this above or below its spot has left its way.
constexpr float kSameStorey = 0.25f;
/// It is stuck if it comes to no new spot for so many seconds.
constexpr float kPatience = 2;
constexpr float kLongestFlight = 3;
constexpr float kGrudge = 1.5f;

int ToFrames(float seconds) {
    return static_cast<int>(std::lround(seconds * Driver::kFramesPerSecond));
}

/// The charge that clears a rise with time to spare for moving over it.
float ChargeFor(float rise) {
    constexpr float kTapHeight = 0.67f;
    constexpr float kFullHeight = 1.8f;
    constexpr float kSpare = 0.5f;
    return InverseLerp(kTapHeight, kFullHeight, rise + kSpare);
}

}

Pilot::Pilot(Driver& driver) : driver(driver), fingers(driver) {
    const auto isReady = [this] {
        const auto controller = GameController::Instance();
        cat = controller ? controller->player : nullptr;
        return cat && cat->IsInitialized();
    };
    for (; !isReady(); ++frames) {
        if (frames > ToFrames(kLongestLoad)) throw DriverError("a route needs a level with a cat in it");
        driver.Step();
    }
}

void Pilot::Begin(std::function<bool()> done, float seconds) {
    isDone = std::move(done);
    over = false;
    lastFrame = frames + ToFrames(seconds);
    fingers.Release(Fingers::kJump);
    fingers.Release(Fingers::kPunch);
}

bool Pilot::IsOver() {
    over = over || HasLevelEnded() || (isDone && isDone());
    return over;
}

bool Pilot::HasLevelEnded() const {
    return !cat || cat->konec;
}

Vec3 Pilot::Paws() const {
    return cat ? cat->Owner().Parent()->Position() : Vec3(0);
}

bool Pilot::IsGrounded() const {
    return cat->Owner().Parent()->Get<CharacterController>()->IsGrounded() && !cat->IsJumping();
}

bool Pilot::Until(float seconds, const std::function<bool()>& frame) {
    for (int left = ToFrames(seconds); left > 0 && !IsOver(); --left) {
        if (frame()) return true;
        if (++frames > lastFrame) throw DriverError("it takes too long");
        driver.Step();
    }
    return false;
}

void Pilot::SteerTo(Vec3 point) {
    fingers.Steer(Towards(point) / kBrakingDistance);
}

Way Pilot::Plan(std::span<const Goal> goals) {
    auto way = FindWay(terrain, Paws(), goals);
    if (!way) {
        terrain.Forget();
        way = FindWay(terrain, Paws(), goals);
    }
    if (!way) throw DriverError("there is no way there");
    return *way;
}

bool Pilot::Follow(const Way& way) {
    for (size_t next = 0; next < way.links.size();) {
        const Link& link = way.links[next];
        const bool passed = link.move == Move::Walk   ? Walk(way.links, next)
                            : link.move == Move::Drop ? Drop(link.to->Paws())
                                                      : Leap(way.links[next - 1].to->Paws(), link.to->Paws());
        if (IsOver()) return false;
        if (!passed) {
            constexpr size_t kBlamed = 3;
            for (size_t i = next; i < std::min(next + kBlamed, way.links.size()); ++i)
                way.links[i].to->grudge += kGrudge;
            return false;
        }
        if (link.move != Move::Walk) ++next;
    }
    return true;
}

bool Pilot::Walk(std::span<const Link> links, size_t& next) {
    while (next < links.size() && links[next].move == Move::Walk) {
        const Vec3 spot = links[next].to->Paws();
        const auto arrive = [&] {
            if (glm::length(Towards(spot)) < kLookAhead) return true;
            fingers.Steer(Normalized(Towards(spot)));
            fingers.Look(Towards(spot));
            return false;
        };
        if (!Until(kPatience, arrive)) {
            // A hop gets over most of what lies about.
            Launch(Paws(), spot, 0);
            return false;
        }
        if (spot.y - Paws().y > kSameStorey) return false;
        ++next;
    }
    return true;
}

bool Pilot::Drop(Vec3 landing) {
    const float halfway = (Paws().y + landing.y) / 2;
    const Vec3 heading = Normalized(Towards(landing));
    Until(kLongestFlight, [&] {
        fingers.Steer(heading);
        return Paws().y < halfway && IsGrounded();
    });
    return std::abs(Paws().y - landing.y) < kSameStorey;
}

bool Pilot::Leap(Vec3 takeOff, Vec3 landing) {
    // A jump is short, so it starts from as near to the ledge as still clears it.
    constexpr float kLedgeGap = 0.02f;
    constexpr float kOnTheMark = 0.03f;
    const float rise = landing.y - takeOff.y;
    const Vec3 across = Flat(landing - takeOff);
    if (rise > kCatRadius) {
        const Vec3 level = takeOff + kUp * (rise - kCatRadius - kLedgeGap);
        const Vec3 nearer = takeOff + Normalized(across) * (Terrain::FreeLength(level, level + across) - kLedgeGap);
        const auto isLevel = [&](const Spot& spot) { return std::abs(spot.Paws().y - takeOff.y) < kSameStorey; };
        if (std::ranges::any_of(terrain.ColumnAt(nearer), isLevel)) takeOff = nearer;
    }
    Until(1, [&] {
        SteerTo(takeOff);
        return glm::length(Towards(takeOff)) < kOnTheMark;
    });
    Until(1, [&] {
        constexpr float kFacing = 0.8f;
        fingers.Steer(Normalized(across) * kTurningLean);
        return glm::dot(cat->Owner().Forward(), Normalized(across)) > kFacing;
    });
    Launch(takeOff, landing, ChargeFor(std::max(rise, glm::length(across))));
    return std::abs(Paws().y - landing.y) < kSameStorey;
}

void Pilot::Launch(Vec3 takeOff, Vec3 landing, float charge) {
    const Vec3 heading = Normalized(Flat(landing - takeOff));
    Until(kPatience, [&] {
        fingers.Steer(heading * kTurningLean);
        fingers.Hold(Fingers::kJump);
        return cat->GetSkokSliderValue() > charge || cat->IsJumping();
    });
    fingers.Release(Fingers::kJump);
    constexpr float kLaunchTime = 0.1f;
    Until(kLaunchTime, [&] { return cat->IsJumping(); });
    Until(kLongestFlight, [&] {
        SteerTo(landing);
        return IsGrounded();
    });
}

void Pilot::Jump(float charge) {
    Launch(Paws(), Paws(), charge);
}

void Pilot::LeapAt(Vec3 point) {
    constexpr float kFacing = 0.95f;
    Until(1, [&] {
        fingers.Steer(Normalized(Towards(point)) * kTurningLean);
        return glm::dot(cat->Owner().Forward(), Normalized(Towards(point))) > kFacing;
    });
    Launch(Paws(), point, ChargeFor(point.y - Paws().y));
}

void Pilot::Approach(Vec3 point, float seconds) {
    Until(seconds, [&] {
        SteerTo(point);
        return glm::length(Towards(point)) < kBrakingDistance / 2;
    });
}

void Pilot::Punch(Vec3 point) {
    constexpr float kFacing = 0.95f;
    constexpr float kWindUp = 0.5f;
    constexpr float kFollowThrough = 0.5f;
    const auto face = [&] {
        fingers.Steer(Normalized(Towards(point)) * kTurningLean);
        return glm::dot(cat->Owner().Forward(), Normalized(Towards(point))) > kFacing;
    };
    Until(1, face);
    // Only a cat that stands still winds up, and then it reaches further too.
    Until(kPatience, [&] {
        face();
        return cat->Get<CatMovement>()->CatState() == CatMovement::CatMovementStates::Idle;
    });
    Until(kWindUp, [&] {
        fingers.Hold(Fingers::kPunch);
        return false;
    });
    Rest(kFollowThrough);
}

bool Pilot::Drive(Vec3 point) {
    constexpr float kLongestDrive = 60;
    constexpr float kArrived = 0.8f;
    /// Steering is at full lock for a point this far aside, in radians.
    constexpr float kFullLock = 0.6f;
    /// It is stuck against something if it moves less than this in a second. Then it backs away on full lock and
    /// swings out the other way, to come at the point from another side.
    constexpr float kLeastMove = 0.3f;
    constexpr float kBackingUp = 1;
    constexpr float kSwingingOut = 0.8f;
    const Object& seat = *cat->Owner().Parent();
    Vec3 lastPlace = Paws();
    float sinceMoved = 0;
    float escape = 0;
    float escapeSide = 1;
    const bool arrived = Until(kLongestDrive, [&] {
        const Vec3 to = Towards(point);
        const float distance = glm::length(to);
        if (distance < kArrived) return true;
        const Vec3 ahead = Normalized(Flat(seat.Forward()));
        const float aside = std::atan2(glm::dot(to, Vec3(ahead.z, 0, -ahead.x)), glm::dot(to, ahead));
        const float steer = std::clamp(aside / kFullLock, -1.0f, 1.0f);

        sinceMoved += 1.0f / Driver::kFramesPerSecond;
        if (glm::distance(Paws(), lastPlace) > kLeastMove) {
            lastPlace = Paws();
            sinceMoved = 0;
        }
        if (sinceMoved > 1 && escape <= 0) {
            escape = kBackingUp + kSwingingOut;
            escapeSide = steer < 0 ? -1 : 1;
        }
        if (escape > 0) {
            escape -= 1.0f / Driver::kFramesPerSecond;
            const bool backing = escape > kSwingingOut;
            fingers.Lean(backing ? Vec2(escapeSide, -1) : Vec2(-escapeSide, 1));
            if (escape <= 0) lastPlace = Paws(), sinceMoved = 0;
            return false;
        }
        // Slower when near, or turning hard, so that it does not circle round the point.
        const float throttle = distance < 2.5f || std::abs(steer) == 1 ? 0.6f : 1.0f;
        fingers.Lean({steer, throttle});
        return false;
    });
    fingers.LetGo();
    return arrived;
}

bool Pilot::Fly(Vec3 point) {
    constexpr float kLongestFlight = 60;
    /// Overhead, near enough to drop off onto it.
    constexpr float kArrived = 2.5f;
    /// The stick is held fully over for an aim this far off, in radians; nearer, it eases off.
    constexpr float kFullLean = 0.35f;
    const bool arrived = Until(kLongestFlight, [&] {
        if (glm::length(Towards(point)) < kArrived) return true;
        // Once it has taken off, a player steers the mark of the aim onto where they want to go, on the screen.
        const MouseFlightController* flight = nullptr;
        for (Object* object : FindTargets("@MouseFlightController")) {
            const auto* candidate = object->Get<MouseFlightController>();
            if (candidate->cam && candidate->cam->IsActive()) flight = candidate;
        }
        if (!flight) {
            fingers.LetGo();
            return false;
        }
        const Object* camera = flight->cam.Get();
        // A point below is flown to at the height it flies at, for it keeps over the trees by itself.
        const Vec3 goal{point.x, std::max(point.y, Paws().y), point.z};
        const auto bearing = [&](Vec3 at) {
            const Vec3 seen = glm::inverse(camera->Rotation()) * (at - camera->Position());
            return Vec2(std::atan2(seen.x, seen.z), std::atan2(seen.y, glm::length(Vec2(seen.x, seen.z))));
        };
        const Vec2 off = bearing(goal) - bearing(flight->MouseAimPos());
        fingers.Lean(glm::clamp(off / kFullLean, Vec2(-1), Vec2(1)));
        return false;
    });
    fingers.LetGo();
    return arrived;
}

void Pilot::GetOut() {
    constexpr float kTap = 0.1f;
    constexpr float kHop = 0.6f;
    fingers.LetGo();
    fingers.Hold(Fingers::kJump);
    Until(kTap, [] { return false; });
    fingers.Release(Fingers::kJump);
    Until(kHop, [] { return false; });
    AwaitControl();
}

void Pilot::Rest(float seconds) {
    fingers.LetGo();
    Until(seconds, [] { return false; });
}

void Pilot::AwaitControl() {
    constexpr float kLongestCutScene = 30;
    const auto isActing = [this] { return cat && cat->Get<CatMovement>()->IsActing(); };
    if (isActing()) fingers.LetGo();
    Until(kLongestCutScene, [&] { return !isActing(); });
    Until(kLongestFlight, [this] { return IsGrounded(); });
}

void Pilot::Tap(std::string_view target) {
    fingers.LetGo();
    const auto before = Time().frame;
    driver.Tap(target);
    frames += static_cast<int>(Time().frame - before);
}

}
