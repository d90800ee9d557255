#pragma once

#include "engine/scene/component.h"
#include "game/multiplayer/views/network_view.h"
#include "game/multiplayer/views/network_views.h"
#include "game/prelude.h"

namespace game::inline multiplayer {

/// A component that speaks through the nearest network view at or above it: whether it is ours, remote calls by
/// name, and, if it is observed, its part of the view's stream ten times a second. Its remote methods are declared
/// in `DescribeRemote`.
class NetworkBehaviour : public Component {
public:
    NetworkView* View() const;
    /// Whether this game drives the object. Nothing is ours outside a room.
    bool IsMine() const;
    /// Whether it is in a room at all.
    bool IsNetworked() const;
    /// Who sent the call being handled.
    services::PlayerRef Sender() const;

    /// Whether it writes to its view's stream, and reads it on the other copies.
    virtual bool Observed() const { return false; }
    virtual void WriteStream(StreamWriter&) {}
    virtual void ReadStream(StreamReader&) {}

protected:
    /// Calls a remote method on this object for the target; a call to all runs here at once as well.
    template <class... Args>
    void Send(const std::string& method, services::Target target, bool buffered, Args&&... arguments) {
        if (NetworkView* view = View(); view && IsNetworked()) {
            Views().Client().Call(view->Number(), method, target, buffered, ToWire(std::forward<Args>(arguments)...));
        }
    }

    static NetworkViews& Views() { return Use<NetworkViews>(); }

private:
    mutable Ref<NetworkView> view;
};

}
