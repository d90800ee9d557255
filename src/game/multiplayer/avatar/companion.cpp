/*
 * Carries a multiplayer cat's score, pose, looks and rides between its owner's game and the other
 * copies. Rewards go through prenos to the remote call doSkore, which changes the "Kills" property
 * on the owner's copy alone. Looks and rides are sent with calls that the room keeps, and the
 * receivers act only where ActsAsRemote holds, mostly by passing a "Remote..." message to their
 * own object. The pose travels separately, through WriteStream and ReadStream.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/scene/type.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/cat/avatar/costumes.h"
#include "game/cat/avatar/dressing.h"
#include "game/cat/avatar/player_setup.h"
#include "game/cat/kockaskript.h"
#include "game/cat/movement/cat_movement.h"
#include "game/foundation/save_keys.h"
#include "game/multiplayer/avatar/prenosinfa.h"

namespace game::inline multiplayer {
namespace {

using services::Caller;
using services::Target;

/// The copies that joined meanwhile hear the score from the property, so score calls need not wait for them.
constexpr bool kScoreBuffered = false;
/// What a cat wears and rides stays true until it says otherwise, so a later joiner must hear it.
constexpr bool kStateBuffered = true;
// Counted from OnCreate, which schedules prenosReset; whatever was scored before then is wiped.
constexpr float kScoreResetAfter = 2;

// Lowest and highest reward, both included; Draw picks a number between them.
constexpr std::array<int, 2> kPropReward{10, 34};
constexpr std::array<int, 2> kTelevisionReward{25, 249};
constexpr std::array<int, 2> kCandleReward{5, 49};

int Draw(std::array<int, 2> range) {
    // The 1 is added so that the highest reward can come up as well: {10, 34} asks for Int(10,
    // 35).
    return Use<Random>().Int(range[0], range[1] + 1);
}

}

void prenosinfa::Describe(Type<prenosinfa>& type) {
    type.Field("player", &prenosinfa::player)
        .Field("GUIzrani", &prenosinfa::GUIzrani)
        .Field("miska", &prenosinfa::miska)
        .Field("foodPanel", &prenosinfa::foodPanel)
        .Field("casLabel", &prenosinfa::casLabel)
        .Field("foodSlider", &prenosinfa::foodSlider)
        .Field("zraniZvuk", &prenosinfa::zraniZvuk)
        .Field("ChramstZvuk", &prenosinfa::ChramstZvuk)
        .Field("jidlo", &prenosinfa::jidlo)
        .Field("konec", &prenosinfa::konec)
        .Method("prenos", &prenosinfa::prenos)
        .Method("odmena", &prenosinfa::odmena)
        .Method("odmenaTV", &prenosinfa::odmenaTV)
        .Method("odmenaVanoce", &prenosinfa::odmenaVanoce)
        .Method("AddEnergy", &prenosinfa::AddEnergy)
        .Method("NotifyVehicle", &prenosinfa::NotifyVehicle)
        .Method("NotifyCarousel", &prenosinfa::NotifyCarousel)
        .Method("NotifySkateStart", &prenosinfa::NotifySkateStart)
        .Method("NotifySkateEnd", &prenosinfa::NotifySkateEnd)
        .Method("zrani", &prenosinfa::zrani);
}

void prenosinfa::DescribeRemote(Remote<prenosinfa>& remote) {
    // These strings are what Send names, so a receiver renamed here must be renamed in its sender
    // too. The arguments sent must fit the method's parameters.
    remote.Method("doSkore", &prenosinfa::doSkore, Caller::Owner)
        .Method("doSkoreReset", &prenosinfa::doSkoreReset, Caller::Owner)
        .Method("OnWeightChange", &prenosinfa::OnWeightChange, Caller::Owner)
        .Method("OnCostumeChange", &prenosinfa::OnCostumeChange, Caller::Owner)
        .Method("OnVehicleStart", &prenosinfa::OnVehicleStart, Caller::Owner)
        .Method("OnVehicleEnd", &prenosinfa::OnVehicleEnd, Caller::Owner)
        .Method("OnCarouselStart", &prenosinfa::OnCarouselStart, Caller::Owner)
        .Method("OnCarouselEnd", &prenosinfa::OnCarouselEnd, Caller::Owner)
        .Method("OnSkateStart", &prenosinfa::OnSkateStart, Caller::Owner)
        .Method("OnSkateEnd", &prenosinfa::OnSkateEnd, Caller::Owner)
        .Method("OnFeedingStart", &prenosinfa::OnFeedingStart, Caller::Owner)
        .Method("OnFeedingEnd", &prenosinfa::OnFeedingEnd, Caller::Owner);
}

void prenosinfa::OnCreate() {
    kocka = Get<kockaskript>();
    catMovement = Get<CatMovement>();
    // The object whose pose is streamed; the parent stands in if none was set. WriteStream uses it
    // without a test, so one of the two must exist.
    if (!player) player = Owner().Parent();
    After(kScoreResetAfter, &prenosinfa::prenosReset);
}

void prenosinfa::OnStart() {
    odmenaVypnuta.fill(false);
    spawnjidlo = FindByTag("Respawn");
    // The food panel belongs to the player at this screen, so it is switched off on every other
    // cat.
    if (foodPanel) foodPanel->SetActive(IsMine());
    if (!IsMine()) return;
    ShowFood();
    // Both calls are kept by the room, so a player who joins later still learns the type and the
    // costume. A save without a costume sends `Costumes::kNone`.
    Send("OnWeightChange", Target::All, kStateBuffered, StoredCatType());
    Send("OnCostumeChange", Target::All, kStateBuffered, Use<Store>().GetInt(keys::kCostume, Costumes::kNone));
}

void prenosinfa::WriteStream(StreamWriter& out) {
    // ReadStream takes the values in this same order, position and then rotation; a change to one
    // needs the same change in the other.
    out.Write(player->Position());
    out.Write(player->Rotation());
}

void prenosinfa::ReadStream(StreamReader& in) {
    position = in.Vector();
    rotation = in.Rotation();
    // Counts the poses received, so that a new arrival can be told from the last one even if the
    // cat has not moved.
    ++poses;
}

// Score

void prenosinfa::prenos(int amount) {
    if (!IsMine()) return;
    // Sent to all copies with our own player as the earner; doSkore then lets only our own copy
    // change the score.
    Send("doSkore", Target::All, kScoreBuffered, amount, Views().Client().Me());
}

void prenosinfa::odmena() {
    prenos(Draw(kPropReward));
}

void prenosinfa::odmenaTV() {
    prenos(Draw(kTelevisionReward));
}

void prenosinfa::odmenaVanoce() {
    prenos(Draw(kCandleReward));
}

void prenosinfa::AddEnergy() {
    Eat(60);
}

void prenosinfa::doSkore(int amount, services::PlayerRef player) {
    services::RoomClient& client = Views().Client();
    // `player` is the parameter here and hides the member of that name. Both tests must hold, or
    // several games would write the same score.
    if (!IsMine() || player != client.Me()) return;
    // Stays 0 if we are not among the members, or if "Kills" is absent or not a 32-bit integer.
    int kills = 0;
    for (const services::message::Member& member : client.Room().members) {
        if (member.player != client.Me()) continue;
        if (auto found = member.properties.find("Kills"); found != member.properties.end()) {
            if (const int32_t* value = std::get_if<int32_t>(&found->second)) kills = *value;
        }
    }
    // While it starves, whatever it earns is taken away instead, but never below nothing.
    int changed = konec ? std::max(0, kills - amount) : SaturatingAdd(kills, amount);
    // With 30 kills and an amount of 50, a starving cat ends at 0 and not at -20, while any other
    // cat gets 80. The addition saturates, so a huge score cannot wrap round to a negative one.
    client.SetPlayerProperties({{"Kills", changed}});
}

// The unnamed number is not used; prenosReset sends a 0 to fill its place.
void prenosinfa::doSkoreReset(int, services::PlayerRef player) {
    services::RoomClient& client = Views().Client();
    if (IsMine() && player == client.Me()) client.SetPlayerProperties({{"Kills", 0}});
}

void prenosinfa::prenosReset() {
    if (IsMine()) Send("doSkoreReset", Target::All, kScoreBuffered, 0, Views().Client().Me());
}

// What the other copies are told

void prenosinfa::OnWeightChange(int id) {
    // The type comes from another player's game, so anything outside 0 to `kAvatarCount` - 1 is
    // dropped before it reaches Shape.
    if (!ActsAsRemote() || id < 0 || id >= PlayerSetup::kAvatarCount || !PlayerSetupSP::Instance) return;
    PlayerSetupSP::Instance->Shape(View()->Owner(), id);
}

void prenosinfa::OnCostumeChange(int id) {
    if (!ActsAsRemote()) return;
    // A costume that this game lacks is none, rather than a fault of ours.
    if (auto* costumes = Owner().GetInChildren<Costumes>(Include::Inactive)) {
        costumes->Set(id >= Costumes::kNone && id < costumes->Count() ? id : Costumes::kNone);
    }
}

void prenosinfa::NotifyVehicle(bool key) {
    if (!IsMine()) return;
    // Vehicles and carousels share this one flag; the other copies can tell them apart by the
    // names of the calls.
    isOnCarousel = key;
    // The end is kept as well as the start, or a later joiner would see the cat riding on after it
    // got off.
    Send(key ? "OnVehicleStart" : "OnVehicleEnd", Target::All, kStateBuffered);
}

void prenosinfa::NotifyCarousel(bool key) {
    if (!IsMine()) return;
    isOnCarousel = key;
    Send(key ? "OnCarouselStart" : "OnCarouselEnd", Target::All, kStateBuffered);
}

void prenosinfa::NotifySkateStart(std::string skateTag) {
    if (!IsMine()) return;
    naSkatu = true;
    Send("OnSkateStart", Target::All, kStateBuffered, std::move(skateTag));
}

void prenosinfa::NotifySkateEnd(Vec3 at) {
    if (!IsMine()) return;
    naSkatu = false;
    // The place goes along with the call, so that every copy can hand the same point to its
    // "RemoteOnSkateEnd" handler.
    Send("OnSkateEnd", Target::All, kStateBuffered, at);
}

void prenosinfa::OnVehicleStart() {
    // Owner().Send passes a message to this copy's own object, whereas the plain Send in the
    // Notify methods goes to the other players.
    if (ActsAsRemote()) Owner().Send("RemoteOnVehicleStart");
}
void prenosinfa::OnVehicleEnd() {
    if (ActsAsRemote()) Owner().Send("RemoteOnVehicleEnd");
}
void prenosinfa::OnCarouselStart() {
    if (ActsAsRemote()) Owner().Send("RemoteOnCarouselStart");
}
void prenosinfa::OnCarouselEnd() {
    if (ActsAsRemote()) Owner().Send("RemoteOnCarouselEnd");
}
void prenosinfa::OnSkateStart(std::string skateTag) {
    if (ActsAsRemote()) Owner().Send("RemoteOnSkateStart", skateTag);
}
void prenosinfa::OnSkateEnd(Vec3 at) {
    if (ActsAsRemote()) Owner().Send("RemoteOnSkateEnd", at);
}

void prenosinfa::OnFeedingStart() {
    if (!ActsAsRemote()) return;
    if (miska) miska->SetActive(true);
    if (auto* animator = Get<Animator>()) {
        // Set before "Eating" is triggered, so that the animator is already in its cut-scene state
        // when the meal starts. It holds until OnFeedingEnd clears it.
        animator->SetBool("isCutScene", true);
        animator->SetTrigger("Eating");
    }
}

void prenosinfa::OnFeedingEnd() {
    if (!ActsAsRemote()) return;
    if (miska) miska->SetActive(false);
    if (auto* animator = Get<Animator>()) animator->SetBool("isCutScene", false);
}

}
