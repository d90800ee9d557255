#pragma once

#include <optional>

#include "services/common/panel.h"
#include "services/consent/consent.h"

namespace services::inline consent {

/// Consent asked by a form of the game's own, and kept in the save under "consent": 1 given, 0 refused.
class LocalConsent : public Consent {
public:
    /// Unreachable, it fails every update as it would with no network.
    explicit LocalConsent(bool reachable) : reachable(reachable) {}

    void RequestInfoUpdate(ConsentDone done) override;
    void LoadAndShowFormIfRequired(ConsentDone done) override;
    bool CanRequestAds() const override { return Remembered().has_value(); }
    bool Given() const override { return Remembered().value_or(false); }
    ConsentStatus Status() const override;
    bool PrivacyOptionsRequired() const override { return Remembered().has_value(); }
    void ShowPrivacyOptionsForm(ConsentDone done) override;

    static constexpr const char* kKey = "consent";

private:
    std::optional<bool> Remembered() const;
    void Ask(ConsentDone done);
    void Record(bool given);

    bool reachable;
    bool updated = false;
    std::optional<Panel> form;
    ConsentDone whenAnswered;
};

}
