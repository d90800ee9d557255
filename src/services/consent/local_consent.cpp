/*
 * Keeps the player's yes or no in the `Store` and asks for it with a form. `Status` stays Unknown
 * until `RequestInfoUpdate` succeeds. `Ask` holds the callback in `whenAnswered`, and `Record`
 * saves the answer before calling it.
 */
#include "services/consent/local_consent.h"

#include <utility>

#include "services/store/store.h"

namespace services::inline consent {

std::optional<bool> LocalConsent::Remembered() const {
    const Store& store = Use<Store>();
    if (!store.Has(kKey)) return std::nullopt;
    return store.GetInt(kKey) == 1;
}

ConsentStatus LocalConsent::Status() const {
    if (!updated) return ConsentStatus::Unknown;
    // Tests whether there is an answer, not what it is: a stored 0 is a refusal and still gives
    // Obtained.
    return Remembered() ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void LocalConsent::RequestInfoUpdate(ConsentDone done) {
    updated = reachable;
    done(reachable ? std::nullopt : std::optional<std::string>("The consent service cannot be reached."));
}

void LocalConsent::LoadAndShowFormIfRequired(ConsentDone done) {
    // Unknown also ends here, without a form and without an error.
    if (Status() != ConsentStatus::Required) return done(std::nullopt);
    Ask(std::move(done));
}

void LocalConsent::ShowPrivacyOptionsForm(ConsentDone done) {
    Ask(std::move(done));
}

void LocalConsent::Ask(ConsentDone done) {
    whenAnswered = std::move(done);
    form.emplace("templates/services/consent_$variant");
    if (!form->IsOpen()) {
        form.reset();
        return std::exchange(whenAnswered, {})(std::optional<std::string>("The consent form is missing."));
    }
    form->OnClick("Accept", [this] { Record(true); });
    form->OnClick("Decline", [this] { Record(false); });
}

void LocalConsent::Record(bool given) {
    Use<Store>().SetInt(kKey, given ? 1 : 0);
    Use<Store>().Flush();
    // The form goes at the end of the frame; its buttons must not call back again meanwhile.
    form.reset();
    // Emptied before the call, so a callback that asks again does not lose its new one.
    if (whenAnswered) std::exchange(whenAnswered, {})(std::nullopt);
}

}
