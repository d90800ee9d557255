#pragma once

#include "engine/core/signal.h"
#include "game/multiplayer/views/network_behaviour.h"
#include "game/prelude.h"

namespace engine::inline audio {
class AudioSource;
class Sound;
}
namespace engine::inline ui {
class Button;
class Label;
class TextField;
}

namespace game::inline multiplayer {

/// The chat of a match: each line goes to everyone in the room as "Chat", and the last few are shown with the
/// sender's name before them.
class bl_ChatRoomX : public NetworkBehaviour {
public:
    static void Describe(Type<bl_ChatRoomX>& type);
    static void DescribeRemote(Remote<bl_ChatRoomX>& remote);

    /// Sends the line that is typed.
    void OnSend();
    /// A line from someone in the room; the room says who.
    void Chat(std::string text);

    /// The lines kept, oldest first.
    std::vector<std::string> messages;
    int MaxMsn = 7;
    bool WithSound = true;

private:
    void OnStart() override;
    void Refresh();

    Ref<Label> ChatText;
    Ref<TextField> inputField;
    Ref<Button> sendButton;
    /// Of a line that arrives.
    Asset<Sound> MsnSound;
    /// When the word filter refuses a line.
    Asset<Sound> forbidenClip;
    Ref<AudioSource> audioSource;
    Connection submitted;
};

}
