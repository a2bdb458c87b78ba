/*
 * Connects the ad service to an SDK that loads a video only when asked. The base's `InitializeAds`
 * starts the SDK through `initSDK`; then the listeners are attached and the first load is
 * requested. From there on the base asks for further loads through `LoadAd`, after a failure or a
 * closed video.
 */
#include "platform/ads/primary_ads_initializer.h"

#include "core/editions.h"
#include "engine/system/log.h"
#include "platform/ads/ad_sdks.h"
#include "platform/ads/scrambling.h"
#include "platform/sdk_settings.h"

#include <algorithm>

namespace korvanth {
namespace {

/// Null for an edition that has none of its own.
const build::AdAccount* accountOf(std::string_view identifier) {
    const auto found = std::ranges::find(build::primaryAdAccounts, identifier, &build::AdAccount::identifier);
    return found == build::primaryAdAccounts.end() ? nullptr : &*found;
}

} // namespace

std::string PrimaryAdsInitializer::getPlacementId() const {
    const build::AdAccount* account = accountOf(Application::identifier());
    // An edition without an account gets an empty placement, and not that of another edition.
    return std::string(account ? account->placement : "");
}

std::string PrimaryAdsInitializer::getAppidEncoded() const {
    const build::AdAccount* account = accountOf(Application::identifier());
    // Here an edition without an account borrows the id of `pellandor`. That entry must stay in
    // the table, because the result of this second search is used without a null test.
    return std::string((account ? account : accountOf(Editions::pellandor))->scrambledAppId);
}

std::string PrimaryAdsInitializer::getSecretEncoded() const {
    return std::string(build::scrambledAdAppKey);
}

void PrimaryAdsInitializer::initSDK() {
    // Both texts are stored scrambled and are decoded only for this call.
    PrimaryAdSdk::get().start(Util::decode(getAppidEncoded()), Util::decode(getSecretEncoded()),
                              {.succeeded = [] { Log::info("Init Success"); },
                               .failed = [](const std::string& message) { Log::info("Init Failed: {}", message); }});
}

void PrimaryAdsInitializer::InitializeAds() {
    AdsInitializer::InitializeAds();
    PrimaryAdSdk& sdk = PrimaryAdSdk::get();
    sdk.setDebugLog(false);
    // Attached before the load below is requested, so that its answer finds a listener.
    sdk.loaded.add(*this, [this] { OnAdLoad(true); });
    sdk.loadFailed.add(*this, [this] { OnAdLoadFailure(); });
    sdk.rewardEarned.add(*this, [this] { OnReward(); });
    sdk.videoClosed.add(*this, [this] { OnAdClose(); });

    Log::info("before loadRewardedVideo");
    sdk.loadRewardedVideo(getPlacementId(), {{"UserId", "test_user_id"}, {"UserExtraData", "test_user_extra_data"}});
    Log::info("after loadRewardedVideo");
}

void PrimaryAdsInitializer::LoadAd() {
    PrimaryAdSdk::get().loadRewardedVideo(getPlacementId(), {});
}

void PrimaryAdsInitializer::ShowAd() {
    Log::info("play ads: {}", getPlacementId());
    PrimaryAdSdk::get().showRewardedVideo(getPlacementId());
}

} // namespace korvanth
