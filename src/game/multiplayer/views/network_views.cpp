/*
 * Keeps the table from view numbers to live views and turns what the room reports into work on
 * their objects. `Follow` or `Attach` leads events to the `On...` handlers: calls go to declared
 * invokers, creations to templates, and streams to observed behaviours. Objects reported during a
 * scene load wait until it is done. Views enter and leave the table through `Register` and
 * `Unregister`, called from their own life cycle.
 */
#include "game/multiplayer/views/network_views.h"

#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "game/multiplayer/network.h"
#include "game/multiplayer/views/network_behaviour.h"
#include "game/multiplayer/views/network_view.h"

namespace game::inline multiplayer {
namespace {

/// The observed behaviours of a view's object and all below it, in the order in which each copy reads them.
std::vector<NetworkBehaviour*> ObservedOf(NetworkView& view) {
    std::vector<NetworkBehaviour*> observed;
    // Inactive objects count too. Each behaviour reads on from where the one before it stopped, so
    // skipping one on a single copy would shift the rest.
    view.Owner().ForEach(Include::Inactive, [&](Object& object) {
        for (NetworkBehaviour* behaviour : object.GetAll<NetworkBehaviour>()) {
            // A behaviour below a nested view belongs to that nearer view and is left out here.
            if (behaviour->Observed() && behaviour->View() == &view) observed.push_back(behaviour);
        }
    });
    return observed;
}

}

NetworkViews::NetworkViews(services::RoomClient& client) : client(client) {
    heard.push_back(Use<Scenes>().sceneLoaded.Connect([this](const Scene&, LoadMode mode) {
        if (mode == LoadMode::Additive) return;
        // The list is emptied before anything is made, so whatever the making sets off cannot
        // change it during the loop. An additive load leaves it waiting.
        for (const services::message::Object& object : std::exchange(waitingForScene, {})) Make(object);
    }));
}

void NetworkViews::DeclareMethod(std::string name, services::Caller caller, Invoker invoke) {
    client.DeclareMethod(name, caller);
    // Methods are kept by name alone, across behaviours, so declaring a name again replaces the
    // earlier invoker.
    methods.insert_or_assign(std::move(name), std::move(invoke));
}

void NetworkViews::DeclareTemplate(std::string name, std::string path) {
    client.DeclareTemplate(name);
    templates.insert_or_assign(std::move(name), std::move(path));
}

void NetworkViews::Create(const std::string& name, Vec3 position, Quat rotation, bool anyMayRemove) {
    // The rotation travels as x, y, z, w. Nothing is made here; the copy comes through
    // `OnCreated`.
    client.Create(name, {position.x, position.y, position.z}, {rotation.x, rotation.y, rotation.z, rotation.w},
                  anyMayRemove);
}

void NetworkViews::Destroy(Object& object) {
    // Only a created view that is not yet marked is taken off the room, so destroying it twice
    // sends one removal. Any other object just goes locally.
    if (auto* view = object.Get<NetworkView>(); view && view->IsCreated() && !view->removed) {
        view->removed = true;
        client.Remove(view->Number());
    }
    object.Destroy();
}

NetworkView* NetworkViews::Find(uint32_t view) const {
    auto found = views.find(view);
    return found == views.end() ? nullptr : found->second;
}

void NetworkViews::Follow(Network& network) {
    heard.push_back(network.called.Connect(
        [this](services::PlayerRef from, uint32_t view, const std::string& method,
               const std::vector<services::Value>& arguments) { OnCall(from, view, method, arguments); }));
    heard.push_back(network.created.Connect([this](const services::message::Object& object) { OnCreated(object); }));
    heard.push_back(network.removed.Connect([this](uint32_t view) { OnRemoved(view); }));
    heard.push_back(network.streamed.Connect([this](services::PlayerRef from, uint32_t view,
                                                    std::span<const uint8_t> data) { OnStreamed(from, view, data); }));
    heard.push_back(network.roomLeft.Connect([this] { OnLeft(); }));
    heard.push_back(network.disconnected.Connect([this](std::string_view) { OnLeft(); }));
}

void NetworkViews::Attach() {
    // Puts a handler behind whatever the slot already holds, which still runs first. The arguments
    // are passed on without being moved, since both need them. The handlers below hold `this`, so
    // it must live as long as the client raises events.
    auto chain = [](auto& slot, auto handler) {
        slot = [previous = std::move(slot), handler](auto&&... arguments) {
            if (previous) previous(arguments...);
            handler(arguments...);
        };
    };
    services::RoomEvents& events = client.events;
    chain(events.call,
          [this](services::PlayerRef from, uint32_t view, const std::string& method,
                 const std::vector<services::Value>& arguments) { OnCall(from, view, method, arguments); });
    chain(events.created, [this](const services::message::Object& object) { OnCreated(object); });
    chain(events.removed, [this](uint32_t view) { OnRemoved(view); });
    chain(events.streamed, [this](services::PlayerRef from, uint32_t view, std::span<const uint8_t> data) {
        OnStreamed(from, view, data);
    });
    chain(events.left, [this] { OnLeft(); });
    chain(events.disconnected, [this](std::string_view) { OnLeft(); });
}

void NetworkViews::OnCall(services::PlayerRef from, uint32_t view, const std::string& method,
                          const std::vector<services::Value>& arguments) {
    auto declared = methods.find(method);
    NetworkView* target = Find(view);
    // A call may well come for an object that this game has already let go.
    if (declared == methods.end() || !target) return;
    // Calls can nest: a method handling a call from one player may send one to all, which runs
    // here at once. The outer sender is put back afterwards, so `Sender` stays right for the rest
    // of the outer method.
    services::PlayerRef outer = std::exchange(sender, from);
    bool taken = false;
    target->Guard([&] { taken = declared->second(target->Owner(), arguments); });
    sender = outer;
    // Only the number is used by now, as the method may have destroyed its own object.
    if (!taken) LogWarning("A call to '{}' on view {} that does not fit it is ignored", method, view);
}

void NetworkViews::OnCreated(const services::message::Object& object) {
    // A member who joins hears of the room's objects as the room's scene starts to load, which would destroy them.
    if (Use<Scenes>().IsBusy()) return waitingForScene.push_back(object);
    Make(object);
}

void NetworkViews::Make(const services::message::Object& object) {
    auto path = templates.find(object.templateName);
    // An undeclared template is ignored, and so is a number that already has its view, so hearing
    // of an object twice makes one copy.
    if (path == templates.end() || Find(object.view)) return;
    const auto& [x, y, z] = object.position;
    const auto& [qx, qy, qz, qw] = object.rotation;
    // The constructor takes w first, while the wire has it last. A peer's rotation may have any
    // length: (0, 0, 0, 2) becomes (0, 0, 0, 1), and one of no length becomes no rotation.
    Quat rotation(qw, qx, qy, qz);
    float length = glm::length(rotation);
    rotation = length > 1e-6f ? rotation / length : kNoRotation;
    // The new view's `OnCreate` runs `Register` during `Instantiate`, and takes its number, owner
    // and template name from here. It is cleared afterwards in case no view took it, or a later
    // one would.
    creating = &object;
    Object* made = Instantiate(Asset<Template>(path->second), {.position = Vec3(x, y, z), .rotation = rotation});
    creating = nullptr;
    // The view must sit on the template's root object; one further down does not count.
    if (made && !made->Get<NetworkView>()) {
        LogError("The networked template '{}' has no NetworkView", path->second);
        made->Destroy();
    }
}

void NetworkViews::OnRemoved(uint32_t view) {
    if (NetworkView* found = Find(view)) {
        // Marked first, so that a later `Destroy` does not ask the room to remove it again.
        // Unregistering at once keeps further calls and streams from finding it.
        found->removed = true;
        found->Owner().Destroy();
        Unregister(*found);
    }
}

void NetworkViews::OnStreamed(services::PlayerRef from, uint32_t view, std::span<const uint8_t> data) {
    NetworkView* found = Find(view);
    // Only the owner's stream counts, and our own object is never driven by one.
    if (!found || from != found->OwnedBy() || found->IsMine()) return;
    StreamReader reader(data);
    try {
        // What was read before a break stays applied; the behaviours after it keep their old
        // state.
        for (NetworkBehaviour* behaviour : ObservedOf(*found)) behaviour->ReadStream(reader);
    } catch (const services::WireError& error) {
        LogWarning("A stream of view {} that is cut short is ignored from there on: {}", view, error.what());
    }
}

void NetworkViews::OnLeft() {
    waitingForScene.clear();
    // Collected first, because `Unregister` erases from `views` and would upset a loop over it.
    // The scene's own views stay.
    std::vector<NetworkView*> created;
    for (const auto& [number, view] : views) {
        if (view->IsCreated()) created.push_back(view);
    }
    for (NetworkView* view : created) {
        view->removed = true;
        view->Owner().Destroy();
        Unregister(*view);
    }
}

void NetworkViews::Register(NetworkView& view) {
    // Only an unnumbered view takes the identity, and the first to do so clears `creating`. A
    // second view in the same template therefore stays at 0 and out of the table.
    if (creating && view.view == 0) {
        view.view = static_cast<int>(creating->view);
        view.owner = creating->owner;
        view.templateName = creating->templateName;
        creating = nullptr;
    }
    if (view.view <= 0) return;
    auto [at, fresh] = views.try_emplace(view.Number(), &view);
    // The first view keeps a contested number; the second is reported and cannot be found by it.
    if (!fresh && at->second != &view) {
        view.Report(fmt::format("the view {} is numbered twice", view.view));
    }
}

void NetworkViews::Unregister(NetworkView& view) {
    auto found = views.find(view.Number());
    // The pointer is compared too, so a view that lost its number to another does not take that
    // one's entry with it.
    if (found != views.end() && found->second == &view) views.erase(found);
}

void NetworkViews::Observe(NetworkView& view) {
    // The scene's own views send no stream, even on the master.
    if (!view.IsCreated()) return;
    // The client calls this later and repeatedly, so it holds a `Ref` and checks it each time. A
    // view that is gone writes nothing.
    client.Observe(view.Number(), [target = Ref<NetworkView>(view)]() -> std::vector<uint8_t> {
        StreamWriter writer;
        if (NetworkView* live = target) {
            for (NetworkBehaviour* behaviour : ObservedOf(*live)) behaviour->WriteStream(writer);
        }
        return std::move(writer.out.bytes);
    });
}

}
