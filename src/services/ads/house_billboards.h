#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/ads/billboards.h"

namespace services::inline ads {

/// The game's own posters on the boards: a picture for each placement id, from the settings. Unreachable, it leaves the
/// boards with what they were made with.
class HouseBillboards : public Billboards {
public:
    HouseBillboards(bool reachable, std::map<std::string, std::string> pictures)
        : reachable(reachable), pictures(std::move(pictures)) {}

    void SetConsent(bool given) override { consent = given; }
    void Initialize() override;
    void Place(Object& poster, std::string_view placementId) override;

private:
    void Fill(Object& poster, const std::string& placementId);

    bool reachable;
    std::map<std::string, std::string> pictures;
    bool initialized = false;
    bool consent = false;
    /// Those placed before the start, to fill then.
    std::vector<std::pair<Ref<Object>, std::string>> waiting;
};

}
