/*
 * Sets up a networked cat and streams its looks and gait. OnCreate finds the model and prepares it
 * either as the player's own cat or as a passive copy. From then on the owner's WriteStream and
 * the copies' ReadStream must agree value for value. What is read goes to the board, to Wear, and
 * then either to gait, which OnFrame plays, or to RemoteJumps for owners that do not stream their
 * gait.
 */
#include "game/multiplayer/avatar/skriptna_mp.h"

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/scene/type.h"
#include "game/cat/avatar/equipment.h"
#include "game/cat/avatar/player_references_helper.h"
#include "game/cat/avatar/player_setup.h"
#include "game/cat/avatar/skin_controller.h"
#include "game/cat/kockaskript.h"
#include "game/cat/movement/cat_movement.h"
#include "game/cat/punch.h"
#include "game/cat/stamina.h"
#include "game/multiplayer/avatar/animator_sync.h"
#include "game/multiplayer/avatar/prenosinfa.h"
#include "game/multiplayer/avatar/remote_movement.h"
#include "game/multiplayer/match/room_multiplayer_menu.h"

namespace game::inline multiplayer {
namespace {

constexpr float kGaitDamping = 0.05f;

/// An index that a peer sent, with what is out of range taken as none.
int InRange(int index, size_t count) {
    // An empty list gives 0 as well, so the result does not prove that there is an element at that
    // index.
    return index >= 0 && static_cast<size_t>(index) < count ? index : 0;
}

}

void skriptnaMP::Describe(Type<skriptnaMP>& type) {
    type.Field("ownerName", &skriptnaMP::ownerName);
}

void skriptnaMP::OnCreate() {
    const Object& root = Owner();
    if (auto* references = root.Get<PlayerReferencesHelper>()) model = references->GetMain();
    if (!model) return Report("the networked cat has no model");
    kocka = model->Get<kockaskript>();
    animator = model->Get<Animator>();

    const NetworkView* view = View();
    for (const services::message::Member& member : Views().Client().Room().members) {
        // If no member matches the view's owner, ownerName keeps the value it had.
        if (view && member.player == view->OwnedBy()) ownerName = member.nickname;
    }
    Owner().SetName(ownerName);
    IsMine() ? SetUpOwn() : SetUpRemote();
}

void skriptnaMP::SetUpOwn() {
    typKocky = StoredCatType();
    // WriteStream sends this type and look to the other copies.
    look = StoredLook(*model);
    if (PlayerSetupSP::Instance) PlayerSetupSP::Instance->Shape(Owner(), typKocky);
    if (Object* room = FindByTag("Room")) {
        if (auto* match = room->Get<RoomMultiplayerMenu>()) match->TakeOwnCat(Owner());
    }
    kocka->StartInMatch();
}

void skriptnaMP::SetUpRemote() {
    kocka->ShortInitializationForRemotePlayerMP();
    // A copy only shows what its owner does: it neither reads the controls, nor eats, nor counts.
    const auto disable = [](Component* part) {
        // Takes null, so a model that lacks one of these parts is fine.
        if (part) part->SetEnabled(false);
    };
    disable(kocka);
    disable(model->Get<CatMovement>());
    disable(model->Get<Punch>());
    disable(model->Get<Stamina>());
    // It is disabled, not removed: RemotePlayerMovement still reads the owner's poses from it.
    disable(model->Get<prenosinfa>());
    model->SetLayer(Layer::Named("Default"));
}

void skriptnaMP::OnStart() {
    if (IsMine() || !model) return;
    if (auto* room = FindByTag("Room")) {
        // The match gets the model's parent, which is the object that moves, not the model.
        if (auto* match = room->Get<RoomMultiplayerMenu>()) match->AddRemotePlayer(model->Parent());
    }
}

// The stream carries no field names, so a value added, dropped or moved here needs the same change
// at the same place in ReadStream.
void skriptnaMP::WriteStream(StreamWriter& out) {
    out.Write(kocka->IsMoving());
    out.Write(kocka->IsJumping());
    out.Write(kocka->IsFreeFall());
    out.Write(typKocky);
    out.Write(look.skin);
    out.Write(look.clothes);
    out.Write(look.hat);
    out.Write(look.flag);
    out.Write(look.collar);
    // A pendant hangs on a collar, so without a collar none is sent, whatever the stored look
    // says.
    out.Write(look.collar != 0 ? look.pendant : 0);
    out.Write(look.glasses);
    const kockaskript::BoardPose board = kocka->GetBoardPose();
    out.Write(board.name);
    out.Write(board.position);
    out.Write(board.yaw);
    out.Write(animator->GetBool("OnGround"));
    out.Write(animator->GetFloat("Vertical"));
    out.Write(animator->GetFloat("Horizontal"));
}

void skriptnaMP::ReadStream(StreamReader& in) {
    // The owner's IsMoving is not used, but must be read to reach the values behind it.
    in.Bool();
    const bool jumping = in.Bool(), falling = in.Bool();
    const int catType = in.Int();
    Look received;
    received.skin = in.Int();
    received.clothes = in.Int();
    received.hat = in.Int();
    received.flag = in.Int();
    received.collar = in.Int();
    received.pendant = in.Int();
    received.glasses = in.Int();
    // The braces matter: they guarantee that the three reads run from left to right, which the
    // arguments of an ordinary call do not.
    kockaskript::BoardPose board{in.Text(), in.Vector(), in.Float()};
    kocka->SetRemoteBoardPose(board);
    Wear(catType, received);

    // The gait is always read, so that what the next part of the stream says is read where it lies; it is believed
    // only from an owner that has said that it streams it.
    Gait streamed;
    streamed.onGround = in.Bool();
    streamed.vertical = in.Float();
    streamed.horizontal = in.Float();
    auto* sync = model->Get<AnimatorSync>();
    if (!sync || !sync->IsRemoteUsingNewCommunication()) return RemoteJumps(jumping, falling);
    gait = streamed;
}

void skriptnaMP::OnFrame() {
    // Until a streamed gait has been taken, the animator is left to RemotePlayerMovement.
    if (!gait || !animator || IsMine()) return;
    auto* puppet = model->Get<RemotePlayerMovement>();
    const bool still = puppet && !puppet->CanAnimate();
    animator->SetBool("OnGround", gait->onGround);
    // Packets come less often than frames, so damping eases the value towards the last one
    // received. A frozen puppet is eased to zero in the same way.
    animator->SetFloat("Vertical", still ? 0 : gait->vertical, kGaitDamping, Time().delta);
    animator->SetFloat("Horizontal", still ? 0 : gait->horizontal, kGaitDamping, Time().delta);
}

void skriptnaMP::Wear(int catType, const Look& received) {
    if (catType < 0 || catType >= PlayerSetup::kAvatarCount) return;
    // The look comes with every packet, so an unchanged one ends here and the cat is not dressed
    // again.
    if (worn && worn->first == catType && worn->second == received) return;
    const bool firstLook = !worn;
    // The look is kept as received, not as corrected below; otherwise an index out of range would
    // differ from it on every packet and dress the cat each time.
    worn = {catType, received};
    if ((firstLook || worn->first != catType) && PlayerSetupSP::Instance) {
        PlayerSetupSP::Instance->Shape(Owner(), catType);
    }
    const SkinController* skin = model->Get<SkinController>();
    Equipment* equipment = model->Get<Equipment>();
    if (!skin || !equipment) return;
    const bool oldType = catType == static_cast<int>(PlayerSetup::Weight::non);
    Look safe = received;
    // The old cat type has its own list of skins, so the limit must come from the list that fits
    // the type: index 7 may exist in one and not in the other.
    safe.skin = InRange(received.skin, (oldType ? skin->textury : skin->noveTextury).size());
    safe.clothes = InRange(received.clothes, skin->TexturyOblecky.size());
    safe.hat = InRange(received.hat, equipment->Hats().size());
    safe.flag = InRange(received.flag, equipment->flags.size());
    safe.collar = InRange(received.collar, equipment->collars.size());
    safe.pendant = InRange(received.pendant, equipment->pendants.size());
    safe.glasses = InRange(received.glasses, equipment->Glasses().size());
    DressAs(*model, safe, catType);
}

// Turns states that repeat in packet after packet into single triggers. A jump re-arms the fall
// and a fall re-arms the jump: jumping in three packets and then falling in two gives one
// RemoteJumpStart and one RemoteJumpEnd.
void skriptnaMP::RemoteJumps(bool jumping, bool falling) {
    if (jumping && !deprecatedSkokWasTriggered) {
        animator->SetTrigger("RemoteJumpStart");
        deprecatedSkokWasTriggered = true;
        deprecatedJumpDownWasTriggered = false;
    }
    if (falling && !deprecatedJumpDownWasTriggered) {
        animator->SetTrigger("RemoteJumpEnd");
        deprecatedJumpDownWasTriggered = true;
        deprecatedSkokWasTriggered = false;
    }
}

}
