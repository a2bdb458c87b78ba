/*
 * The part that the ad services share: one `Instance`, the knowledge whether a video is ready, and
 * the payment of rewards. `requestAd` shows a video at once, while `tryAction` leads to
 * `waitPlayAds`, which first waits for one. Both leave the purpose in `currentAdsIntention`, which
 * `OnReward` reads later. The subclass starts the SDK, loads and shows, and passes the SDK's
 * events to the `OnAd` methods and `OnReward`.
 */
#include "platform/ads_initializer.h"

#include "core/editions.h"
#include "core/log_manager.h"
#include "core/save_manager.h"
#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "platform/game_host.h"
#include "platform/help_server.h"

namespace korvanth {
namespace {

/// Seconds of game time before each new try at a load.
constexpr std::array<float, 6> retryDelays{2, 4, 6, 8, 10, 12};
/// A button's request waits this many seconds of real time for an ad.
constexpr int maxWaitSeconds = 3;
constexpr int coinReward = 50;
constexpr int restaurantCoinReward = 15;

void enableButtonOf(const Object* object, bool enabled) {
    if (Button* button = object ? object->component<Button>() : nullptr)
        button->interactable = enabled;
}

} // namespace

void AdsInitializer::requestAd(Object* notWorkingDialog, std::optional<AdsIntention> intention) {
    // Comes before the null test below, so that the player gets an answer even where no service
    // exists.
    if (!Instance || !Instance->adsReady)
        show(notWorkingDialog, true);
    if (!Instance)
        return;
    // Without a new intention the previous one stays in force.
    Instance->currentAdsIntention = intention.value_or(Instance->currentAdsIntention);
    Instance->ShowAd();
}

void AdsInitializer::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, adsLoadingDialog, adsNotWorkingConfirmDialog);
    KORVANTH_OPERATIONS(schema, &AdsInitializer::changeCurrency);
    schema.property("adsReady", [](AdsInitializer& self) { return self.adsReady; });
}

void AdsInitializer::onCreate() {
    Log::info("{} created, enabled: {}", type().name, enabled());
    // A disabled service must not claim `Instance`, or an enabled one created later would destroy
    // itself.
    if (!enabled())
        return;
    if (!Instance) {
        Log::info("setting singleton: {0}", object());
        Instance = this;
        return;
    }
    // A later service only fills in the dialogs that the first one lacks, and then goes with its
    // whole object.
    if (!Instance->adsLoadingDialog)
        Instance->adsLoadingDialog = adsLoadingDialog;
    if (!Instance->adsNotWorkingConfirmDialog)
        Instance->adsNotWorkingConfirmDialog = adsNotWorkingConfirmDialog;
    Log::info("destroy becase of Instance is not null");
    object().destroy();
}

void AdsInitializer::start() {
    Log::info("{} started, enabled: {}", type().name, enabled());
    Log::info("place:{}, {}", getPlacementId(), Application::identifier());
    InitializeAds();
}

void AdsInitializer::InitializeAds() {
    // The `LogManager` decides if there is one, then the level's setting; with neither, the log is
    // off.
    Log::setEnabled(LogManager::Instance ? LogManager::Instance->logEnabled : levelLogEnabled().value_or(false));
    Log::info("ads for {}, placement {}", Application::identifier(), getPlacementId());
    initSDK();
}

void AdsInitializer::tryAction(AdsIntention intention, bool pauseGameWhenPlayAds, Object* button) {
    // Any other intention is dropped here, `Revive` included.
    if (intention == AdsIntention::FetchRating)
        tryFetchRating(pauseGameWhenPlayAds, button);
    else if (intention == AdsIntention::FetchCoin)
        tryFetchCoin(pauseGameWhenPlayAds, button);
}

void AdsInitializer::tryFetchCoin(bool pauseGameWhenPlayAds, Object* button) {
    fetch(AdsIntention::FetchCoin, pauseGameWhenPlayAds, button);
}

void AdsInitializer::tryFetchRating(bool pauseGameWhenPlayAds, Object* button) {
    fetch(AdsIntention::FetchRating, pauseGameWhenPlayAds, button);
}

void AdsInitializer::fetch(AdsIntention intention, bool pauseGameWhenPlayAds, Object* button) {
    // Set before the routine starts, which takes its own copy from here.
    lastWatchAdsButton = button;
    enableButtonOf(button, false);
    Log::info("lastWatchAdsButton: {}", button ? button->name() : "none");
    currentAdsIntention = intention;
    startRoutine(waitPlayAds(pauseGameWhenPlayAds));
}

Routine AdsInitializer::waitPlayAds(bool pauseGameWhenPlayAds) {
    // Another button may ask in the meantime, and this one must still come back on.
    const Ref<Object> button = lastWatchAdsButton;
    if (pauseGameWhenPlayAds)
        pauseLevel();

    Log::info("adsReady before waiting: {0}", adsReady);
    // Held for the whole wait, so that the dialog that was shown is also the one that is hidden.
    const Ref<Object> loadingDialog = currentDialogs().loading;
    show(loadingDialog, true);
    // Real time, so that a paused game clock cannot hold up the wait. A video that arrives after
    // 1.5 seconds is noticed at 2; without one the loop ends at 3.
    for (int waited = 0; !adsReady && waited < maxWaitSeconds; ++waited)
        co_await realSeconds(1);
    show(loadingDialog, false);
    Log::info("adsReady after waiting: {0}", adsReady);

    if (adsReady) {
        Log::info("play ads: {}", getPlacementId());
        ShowAd();
        Log::info("after calling ShowAd()");
        co_await realSeconds(1);
    } else {
        // No video means no reward or close event to resume the level, so the pause made above is
        // undone here.
        show(currentDialogs().notWorking, true);
        if (pauseGameWhenPlayAds)
            resumeLevel();
    }
    enableButtonOf(button, true);
}

AdDialogs AdsInitializer::currentDialogs() const {
    return openAdDialogs().value_or(AdDialogs{adsLoadingDialog, adsNotWorkingConfirmDialog});
}

void AdsInitializer::OnAdLoad(bool available) {
    Log::info("onAdLoadEvent");
    adsReady = available;
    Log::info("adsReady: {0}", adsReady);
    // Any report of availability gives the next failures all six tries again.
    retryTimes = 0;
}

void AdsInitializer::OnAdLoadFailure() {
    Log::info("onAdLoadFailureEvent");
    // The first failure waits 2 seconds, the sixth 12. A seventh in a row starts no further try.
    if (retryTimes < std::ssize(retryDelays))
        startRoutine(retryLoad(retryDelays[static_cast<std::size_t>(retryTimes++)]));
}

Routine AdsInitializer::retryLoad(float delay) {
    co_await seconds(delay);
    LoadAd();
}

void AdsInitializer::OnReward() {
    Log::info("onRewardEvent");
    if (currentAdsIntention == AdsIntention::FetchCoin)
        grantCoins();
    else if (currentAdsIntention == AdsIntention::Revive)
        revivePlayer();
    // Told of every intention, including those that nothing above pays for.
    announceAdReward(currentAdsIntention);
    resumeLevel();
}

void AdsInitializer::grantCoins() {
    SaveManager* keeper = SaveManager::Instance;
    if (!keeper)
        return;
    const bool inRestaurant = isEdition(Editions::crestavel);
    // Pays 15 in the `crestavel` edition and 50 elsewhere. Saving and the report come afterwards,
    // so both include the payment.
    addCurrency(inRestaurant ? restaurantCoinReward : coinReward, inRestaurant);
    keeper->SaveGame(keeper->loadedSaveData);

    const ApiParameters report{{"coin_balance", std::to_string(keeper->loadedSaveData.pesos)}};
    startRoutine(Util::callApi("/fetchcoin", report));
    refreshWalletPages();
}

void AdsInitializer::OnAdClose() {
    Log::info("OnAdClose");
    // Cleared before the load is requested, since an answer within that call would otherwise be
    // overwritten.
    adsReady = false;
    LoadAd();
    // A revive that was not earned leaves the death's pause alone, or the clock would win the level for the dead.
    if (currentAdsIntention != AdsIntention::Revive || !isPlayerDead())
        resumeLevel();
}

void AdsInitializer::changeCurrency(int amount) {
    addCurrency(amount, false);
}

} // namespace korvanth
