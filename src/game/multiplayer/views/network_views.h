#pragma once

#include <functional>
#include <tuple>
#include <unordered_map>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "game/multiplayer/views/wire_values.h"
#include "game/prelude.h"
#include "services/rooms/room_client.h"

namespace game::inline multiplayer {

class Network;
class NetworkView;
class NetworkViews;

/// What a networked behaviour declares of itself in `static void DescribeRemote(Remote<T>&)`: the methods that
/// other members may call on it, each with whose calls count. Nothing else can be called from the network.
template <class T>
class Remote {
public:
    explicit Remote(NetworkViews& views) : views(views) {}

    template <class Owner, class Result, class... Args>
    Remote& Method(std::string name, Result (Owner::*method)(Args...), services::Caller caller);

private:
    NetworkViews& views;
};

/// The game's networked objects on top of the room client: each object's view, the remote methods that their
/// behaviours declare, the templates that may be created on the network, and the streams of those that are ours.
/// Scenes number their own views below 1000; the room numbers the ones that it creates.
class NetworkViews {
public:
    /// Takes the arguments of a call, and tells whether they were what the method asks for.
    using Invoker = std::function<bool(Object& root, std::span<const services::Value> arguments)>;

    explicit NetworkViews(services::RoomClient& client);

    services::RoomClient& Client() const { return client; }

    /// Declares a networked behaviour's remote methods.
    template <class T>
    void Declare() {
        Remote<T> remote(*this);
        T::DescribeRemote(remote);
    }
    void DeclareMethod(std::string name, services::Caller caller, Invoker invoke);
    /// A template that may be created on the network, by the name that travels and the path of its file.
    void DeclareTemplate(std::string name, std::string path);

    /// Asks the room to create one. Every member, this one too, makes its copy when the room says so.
    void Create(const std::string& name, Vec3 position, Quat rotation, bool anyMayRemove = false);
    /// Removes a created object from the room, and here at once. What is gone already is no fault.
    void Destroy(Object& object);

    NetworkView* Find(uint32_t view) const;
    /// Whose call is being handled, while one is.
    services::PlayerRef Sender() const { return sender; }

    /// Hears what the room tells from the game's network.
    void Follow(Network& network);
    /// Hooks straight into a client that nothing else listens to.
    void Attach();
    void OnCall(services::PlayerRef from, uint32_t view, const std::string& method,
                const std::vector<services::Value>& arguments);
    void OnCreated(const services::message::Object& object);
    void OnRemoved(uint32_t view);
    void OnStreamed(services::PlayerRef from, uint32_t view, std::span<const uint8_t> data);
    /// Out of the room: whatever it created goes, here as it went for the others.
    void OnLeft();

private:
    friend class NetworkView;

    void Register(NetworkView& view);
    void Unregister(NetworkView& view);
    void Observe(NetworkView& view);
    void Make(const services::message::Object& object);

    services::RoomClient& client;
    std::unordered_map<std::string, Invoker> methods;
    std::unordered_map<std::string, std::string> templates;
    std::unordered_map<uint32_t, NetworkView*> views;
    /// What the room has, heard of while a scene is on its way: it is made in that scene once it has loaded.
    std::vector<services::message::Object> waitingForScene;
    /// The object that the room asked for, while its copy is being made.
    const services::message::Object* creating = nullptr;
    services::PlayerRef sender;
    std::vector<Connection> heard;
};

template <class T>
template <class Owner, class Result, class... Args>
Remote<T>& Remote<T>::Method(std::string name, Result (Owner::*method)(Args...), services::Caller caller) {
    views.DeclareMethod(std::move(name), caller, [method](Object& root, std::span<const services::Value> arguments) {
        T* target = nullptr;
        root.ForEach(Include::Inactive, [&](Object& object) { target = target ? target : object.Get<T>(); });
        if (!target) return false;
        // Braces take the arguments in order.
        std::tuple<std::optional<std::decay_t<Args>>...> taken{WireOf<Args>::Take(arguments)...};
        bool complete =
            arguments.empty() && std::apply([](const auto&... each) { return (each.has_value() && ...); }, taken);
        if (!complete) return false;
        std::apply([&](auto&... each) { (target->*method)(*each...); }, taken);
        return true;
    });
    return *this;
}

}
