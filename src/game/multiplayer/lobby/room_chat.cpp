/*
 * Carries a chat line from the text field to the room and from the room onto the label. OnSend
 * takes the typed line, drops it if the filter refuses it and otherwise sends it as the remote
 * call Chat; it adds nothing to the history itself. Chat runs on receipt, puts the sender's name
 * before the text, trims the history and calls Refresh, which rebuilds the whole label.
 */
#include "game/multiplayer/lobby/room_chat.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/texts/localization_manager.h"
#include "game/multiplayer/lobby/word_filter.h"
#include "game/multiplayer/network.h"

namespace game::inline multiplayer {
namespace {

constexpr int kGreetingText = 9030;
/// Russian, and the languages after French, have no greeting.
constexpr int kRussian = 1, kLastGreeted = 9;

}

void bl_ChatRoomX::Describe(Type<bl_ChatRoomX>& type) {
    type.Field("ChatText", &bl_ChatRoomX::ChatText)
        .Field("inputField", &bl_ChatRoomX::inputField)
        .Field("sendButton", &bl_ChatRoomX::sendButton)
        .Field("WithSound", &bl_ChatRoomX::WithSound)
        .Field("MaxMsn", &bl_ChatRoomX::MaxMsn)
        .Field("MsnSound", &bl_ChatRoomX::MsnSound)
        .Field("forbidenClip", &bl_ChatRoomX::forbidenClip)
        .Method("OnSend", &bl_ChatRoomX::OnSend);
}

void bl_ChatRoomX::DescribeRemote(Remote<bl_ChatRoomX>& remote) {
    remote.Method("Chat", &bl_ChatRoomX::Chat, services::Caller::Anyone);
}

void bl_ChatRoomX::OnStart() {
    Shield::Instance();
    audioSource = Get<AudioSource>();
    if (inputField) submitted = inputField->submitted.Connect([this](const std::string&) { OnSend(); });
    Refresh();
    // A greeting stands until the first line comes.
    int language = Use<Store>().GetInt(keys::kLanguage);
    // Must come after Refresh, which would overwrite the greeting with the history. Languages 0
    // and 2 to 9 are greeted, 1 and 10 are not.
    if (ChatText && language >= 0 && language <= kLastGreeted && language != kRussian) {
        ChatText->text = Localized(kGreetingText);
    }
}

void bl_ChatRoomX::OnSend() {
    if (!Use<Network>().InRoom() || !inputField || inputField->text.empty()) return;
    std::string text = inputField->text;
    // Cleared before the filter runs, so a refused line also leaves the field.
    inputField->text.clear();
    Shield& filter = Shield::Instance();
    // With an empty word list IsInitialized is false and the check is skipped.
    if (filter.IsInitialized() && !filter.Pass(text)) {
        if (audioSource) audioSource->PlayOneShot(forbidenClip);
        return;
    }
    Send("Chat", services::Target::All, false, std::move(text));
}

void bl_ChatRoomX::Chat(std::string text) {
    services::PlayerRef sender = Sender();
    std::string name = "anonymous";
    if (sender.id != 0) {
        // The lookup can fail or give an empty nickname; sender 3 is then shown as "Player 3".
        const message::Member* member = Use<Network>().FindPlayer(sender);
        name = member && !member->nickname.empty() ? member->nickname : "Player " + std::to_string(sender.id);
    }
    // Added before trimming, so with MaxMsn at 7 an eighth line pushes out the oldest.
    messages.push_back("[" + name + "]: " + text);
    if (MsnSound && WithSound && audioSource) audioSource->PlayOneShot(MsnSound);
    while (static_cast<int>(messages.size()) > std::max(MaxMsn, 0)) messages.erase(messages.begin());
    Refresh();
}

void bl_ChatRoomX::Refresh() {
    if (!ChatText) return;
    std::string shown;
    for (const std::string& line : messages) shown += line + "\n";
    ChatText->text = shown;
}

}
