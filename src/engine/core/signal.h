#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine::inline core {

/// Keeps a listener on a `Signal` for as long as it is kept. Either may outlive the other.
using Connection = std::shared_ptr<void>;

/// An event that calls its listeners in the order they joined. They may join and leave while it is being raised.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Connection Connect(Listener listener) {
        std::erase_if(listeners, [](const auto& entry) { return entry.expired(); });
        auto kept = std::make_shared<Listener>(std::move(listener));
        listeners.push_back(kept);
        return kept;
    }

    void Raise(Args... args) const {
        for (const auto& entry : std::vector(listeners)) {
            if (const auto listener = entry.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners;
};

}
