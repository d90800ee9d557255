#pragma once

#include <memory>

namespace engine::inline render {

/// Lets a cache tell one thing from another, and notice when it is gone, without keeping it alive.
class Identity {
public:
    Identity() = default;
    Identity(Identity&&) = default;
    Identity& operator=(Identity&&) = default;

    /// No other identity gets this key while a `Watch` of this one is kept.
    const void* Key() const { return token.get(); }
    std::weak_ptr<const void> Watch() const { return token; }

private:
    std::shared_ptr<const void> token = std::make_shared<char>();
};

}
