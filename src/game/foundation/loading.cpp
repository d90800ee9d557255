/*
 * Waits on the boot scene, then starts an asynchronous load and copies its progress to the bar
 * every frame. Independently, the save notice reads the store's condition once at the start and
 * either removes itself or shows one of two messages.
 */
#include "game/foundation/loading.h"

#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "services/store/store.h"

namespace game::inline foundation {
namespace {

constexpr float kBootSeconds = 10;
constexpr int kFirstSceneIndex = 1;

}

void Loading::Describe(Type<Loading>& type) {
    type.Field("loadingUI", &Loading::loadingUI);
}

void Loading::OnStart() {
    After(kBootSeconds, &Loading::BeginLoad);
}

void Loading::BeginLoad() {
    async = Use<Scenes>().LoadAsync(kFirstSceneIndex);
}

void Loading::OnFrame() {
    // `async` is empty until BeginLoad runs, so the bar is left alone during the first ten
    // seconds.
    if (async) loadingUI->fillAmount = async->fraction;
}

void SaveNotice::Describe(Type<SaveNotice>& type) {
    type.Field("damaged", &SaveNotice::damaged)
        .Field("unsaved", &SaveNotice::unsaved)
        .Field("unsavedSeconds", &SaveNotice::unsavedSeconds)
        .Method("Dismiss", &SaveNotice::Dismiss);
}

void SaveNotice::OnStart() {
    const Store::Condition condition = Use<Store>().GetCondition();
    if (condition == Store::Condition::Sound) return Dismiss();
    // At its default 16 seconds the unsaved note can outlast the 10-second boot wait, so its
    // object has to survive the scene change.
    Owner().KeepAcrossLoads();
    (condition == Store::Condition::Damaged ? damaged : unsaved)->SetActive(true);
    // Only the unsaved note gets a timer; the damaged window stays until Dismiss is called.
    if (condition == Store::Condition::Unsaved) After(unsavedSeconds, &SaveNotice::Dismiss);
}

}
