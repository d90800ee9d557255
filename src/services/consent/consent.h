#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/prelude.h"

namespace services::inline consent {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

/// Called on the main loop, with what went wrong or nothing.
using ConsentDone = std::function<void(std::optional<std::string> error)>;

/// Asks the player, once, whether the ads shown to them may be chosen for them, and remembers the answer.
class Consent {
public:
    virtual ~Consent() = default;

    /// Finds out whether the player must be asked.
    virtual void RequestInfoUpdate(ConsentDone done) = 0;
    /// Asks the player, if they must be asked, and calls `done` when the form is gone.
    virtual void LoadAndShowFormIfRequired(ConsentDone done) = 0;
    /// Whether ads may be asked for at all: the player has answered, or need not.
    virtual bool CanRequestAds() const = 0;
    /// Whether the player agreed. Not asked yet, refused or unknown are all no.
    virtual bool Given() const = 0;
    virtual ConsentStatus Status() const = 0;
    /// Whether the player must be offered a way to change their answer.
    virtual bool PrivacyOptionsRequired() const = 0;
    /// Asks again.
    virtual void ShowPrivacyOptionsForm(ConsentDone done) = 0;
};

}
