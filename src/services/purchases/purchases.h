#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "services/prelude.h"

namespace services::inline purchases {

struct Product {
    std::string id;
    /// What it costs, as the store words it for the player.
    std::string price;
};

/// A purchase that the store has taken payment for.
struct Receipt {
    std::string transaction;
    std::string product;
};

/// Sells products for real money. A completed purchase stays pending, across runs, until the game has credited it and
/// confirms it, so that neither a closed screen nor a killed process loses it.
class Purchases {
public:
    virtual ~Purchases() = default;

    virtual void Initialize(std::string_view environment) = 0;
    /// A product of the catalogue, or nothing.
    virtual const Product* Find(std::string_view id) const = 0;
    /// Asks the player to buy it; the answer comes as `completed` or `failed`.
    virtual void Purchase(std::string_view id) = 0;
    /// What has been paid for and not confirmed, oldest first.
    virtual std::vector<Receipt> Pending() const = 0;
    /// The game has credited it, durably: the store forgets it.
    virtual void Confirm(std::string_view transaction) = 0;

    Signal<const Receipt&> completed;
    /// The product, and why.
    Signal<std::string_view, std::string_view> failed;
};

}
