#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/scene/type.h"
#include "services/common/panel.h"
#include "services/purchases/purchases.h"

namespace services::inline purchases {

/// assets/settings/store.yaml.
struct StoreSettings {
    static void Describe(Type<StoreSettings>& type);

    /// Each product's id, and its price as the sheet shows it.
    std::map<std::string, std::string> products;
    /// The picture that the sheet shows beside a product, by the start of its id; coins for any other.
    std::map<std::string, std::string> pictures;
};

/// A store that takes no money: its sheet says so, and buying only records the purchase. What is pending is kept in a
/// file of its own in the data folder, written whole before the game hears of it.
class TestStore : public Purchases {
public:
    TestStore(StoreSettings settings, std::filesystem::path folder);

    void Initialize(std::string_view environment) override;
    const Product* Find(std::string_view id) const override;
    void Purchase(std::string_view id) override;
    std::vector<Receipt> Pending() const override { return pending; }
    void Confirm(std::string_view transaction) override;

private:
    void Complete();
    void Cancel();
    void Write() const;
    void Read();

    std::vector<Product> catalogue;
    std::map<std::string, std::string> pictures;
    std::filesystem::path file;
    std::vector<Receipt> pending;
    std::optional<Panel> sheet;
    std::string selling;
};

}
