/*
 * Connects the ad service to an SDK that reports by itself whether it has a video. Each report
 * goes to `OnAdLoad`, so `adsReady` can also fall back to false without a video being shown. The
 * base's calls of `LoadAd` have no effect here.
 */
#include "platform/ads/secondary_ads_initializer.h"

#include "core/editions.h"
#include "core/log_manager.h"
#include "engine/scene/schema.h"
#include "platform/ads/ad_sdks.h"
#include "platform/ads/scrambling.h"
#include "platform/game_host.h"
#include "platform/sdk_settings.h"

namespace korvanth {

void SecondaryAdsInitializer::describe(Schema& schema) {
    AdsInitializer::describe(schema);
    KORVANTH_OPERATIONS(schema, &SecondaryAdsInitializer::setManagerName);
}

std::string SecondaryAdsInitializer::getPlacementId() const {
    return std::string(isEdition(Editions::pellandor) ? build::secondaryAdPlacement : "");
}

std::string SecondaryAdsInitializer::getAppidEncoded() const {
    return std::string(build::scrambledSecondaryAdAppId);
}

std::string SecondaryAdsInitializer::getSecretEncoded() const {
    return std::string(build::scrambledAdAppKey);
}

void SecondaryAdsInitializer::initSDK() {
    Log::info("starting the ad SDK");
    // The level's own setting goes first and the `LogManager` second, the reverse of the base's
    // `InitializeAds`. `value_or` has its argument evaluated in either case, hence the null test.
    const bool debug = levelLogEnabled().value_or(LogManager::Instance && LogManager::Instance->logEnabled);
    Log::info("ad SDK debug: {}", debug);

    SecondaryAdSdk& sdk = SecondaryAdSdk::get();
    sdk.setDebug(debug);
    // Attached before `start`, so that even an immediate answer is logged.
    sdk.startSucceeded.add(*this, [] { Log::info("sdk init success"); });
    sdk.startFailed.add(*this, [](const std::string& error) { Log::info("sdk init failed: {}", error); });
    sdk.start(Util::decode(getAppidEncoded()));
}

void SecondaryAdsInitializer::InitializeAds() {
    AdsInitializer::InitializeAds();
    SecondaryAdSdk& sdk = SecondaryAdSdk::get();
    sdk.availabilityChanged.add(*this, [this](bool available) { OnAdLoad(available); });
    sdk.rewarded.add(*this, [this](const std::string&) { OnReward(); });
    sdk.closed.add(*this, [this](const std::string&) { OnAdClose(); });
}

void SecondaryAdsInitializer::ShowAd() {
    Log::info("play ads: {}", getPlacementId());
    SecondaryAdSdk& sdk = SecondaryAdSdk::get();
    // Asks the SDK itself, since `requestAd` calls this method even while `adsReady` is false.
    if (!sdk.isRewardedVideoReady()) {
        Log::info("reward video not ready");
        return;
    }
    Log::info("reward video ready");
    // The scene name is the same for every purpose, and the listeners ignore it. What is paid
    // depends on `currentAdsIntention`.
    sdk.showRewardedVideo("rebirth");
}

void SecondaryAdsInitializer::setManagerName(const std::string& name) {
    // Needs an existing `LogManager`. An empty name is replaced for the object only; the log line
    // shows it as it was passed.
    LogManager::Instance->object().setName(name.empty() ? "null logger" : name);
    Log::info("log manager n ame: {}", name);
}

} // namespace korvanth
